// CSV files as spreadsheets write them: UTF-8 turned into the ANSI code page
// before the lines are cut, and the separator of the header line.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// True for a byte-order mark, or for valid UTF-8 holding bytes of 0x80 and
// above.
bool IsUtf8Text(std::string_view bytes);

// The same over bytes that come in parts, a file read block by block.
class Utf8Scan {
 public:
  void add(std::string_view bytes);
  bool isUtf8() const;
  // True when no further bytes can change the answer.
  bool decided() const;

 private:
  std::size_t seen_ = 0;     // bytes added
  std::size_t matched_ = 0;  // of the byte-order mark, from the first byte
  bool high_ = false;        // a byte of 0x80 or above
  bool fault_ = false;
  int more_ = 0;             // continuation bytes the sequence still needs
  unsigned char low_ = 0x80, top_ = 0xBF;  // the range of the next one
};

// The bytes in the ANSI code page, the mark dropped; each line that the code
// page cannot hold whole is kept as written in `lossy`, by line index.
std::string Utf8ToAnsiText(std::string_view bytes, std::map<int, std::string>& lossy);

// True when the code page holds every character of the UTF-8 text.
bool FitsCodePage(std::string_view utf8);

// ';' for a line that holds a semicolon and no comma outside quotation
// marks, else ','.
char HeaderSeparator(const char* line);
