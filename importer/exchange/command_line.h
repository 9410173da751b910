// The program's command line: the exchange file's path is the command tail
// up to its first blank. Quotation marks mean nothing; the rest is ignored.
#pragma once
#include <string>
#include <string_view>

std::u16string ExchangePathFromTail(std::u16string_view commandTail);
