// A text file read whole into one buffer and cut into lines in place: the
// reading steps shared by the CSV and the speed-dial readers.
#pragma once
#include <string_view>
#include <vector>

struct TextLines {
  std::vector<char> buffer;  // the bytes read, then a terminator
  std::vector<char*> lines;  // one start per line: line feeds + 1
  int first = 0;             // the first non-empty line before the last one, else the last

  int lineFeeds() const { return static_cast<int>(lines.size()) - 1; }
};

// 0, or ReaderCannotOpen, ReaderNoSize, ReaderNoMemory or ReaderNothingRead.
// Only the bytes the read delivered are used, whatever size the file gave.
int ReadTextLines(std::u16string_view path, TextLines& text);
