// A text file read whole into one buffer and cut into lines in place: the
// reading steps shared by the CSV and the speed-dial readers.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct TextLines {
  std::vector<char> buffer;   // the bytes read, then a terminator
  std::vector<char*> lines;   // one start per line: line feeds + 1
  int first = 0;              // the first non-empty line before the last one, else the last
  // A UTF-8 file converted to the ANSI code page: the lines the code page
  // could not hold whole, as written, by line index.
  std::map<int, std::string> utf8Lines;

  int lineFeeds() const { return static_cast<int>(lines.size()) - 1; }
};

// 0, or ReaderCannotOpen, ReaderNoSize, ReaderNoMemory or ReaderNothingRead.
// Only the bytes the read delivered are used, whatever size the file gave.
// With convertUtf8, a UTF-8 file is turned into the ANSI code page first.
int ReadTextLines(std::u16string_view path, TextLines& text, bool convertUtf8 = false);
