// What a device prints of a PCL XL job, read back from its stream.
#pragma once
#include <string_view>

// The sheets printed of a stream of `pages` pages: each page once, or as
// many times as the page copies attribute (uint16) of its EndPage says.
int PrintedSheets(std::string_view job, int pages);
