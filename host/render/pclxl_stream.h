// A PCL XL stream inside a file: where it begins and ends and how many pages
// it holds.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

struct PclXlStream {
  std::size_t begin = 0;   // the stream header ") HP-PCL XL;..."
  std::size_t end = 0;     // the end of the data, or the UEL that follows it
  int pages = 0;           // BeginPage operators
};

// True when the bytes start with a PCL XL stream header.
bool StartsWithPclXlHeader(std::string_view bytes);
// True when they start with a header, or with the UEL and PJL lines that
// Ghostscript writes in front of one.
bool StartsWithPclXlStream(std::string_view bytes);

// Finds the stream header at the start or after a UEL and PJL lines (as Ghostscript
// writes them), then walks the stream tag by tag. Nothing when there is no
// header or the data is not well formed.
std::optional<PclXlStream> FindPclXlStream(std::string_view bytes);
