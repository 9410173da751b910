// CSV files as spreadsheets write them: UTF-8 turned into the ANSI code page
// line by line before the lines are cut, and the separator of the header line.
#pragma once
#include <cstddef>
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
  int more_ = 0;                           // continuation bytes the sequence still needs
  unsigned char low_ = 0x80, top_ = 0xBF;  // the range of the next one
};

// One line of UTF-8 text in the ANSI code page, composed as the platform
// converts it, written to out, which may be the line's own start: the ANSI
// text is never longer. Its length, and whether the code page held the
// line whole. Characters of one byte or two (below U+0300, where nothing
// composes) are looked up, the rest go through the platform.
struct AnsiLine {
  std::size_t length;
  bool fits;
};
AnsiLine Utf8LineToAnsi(std::string_view line, char* out);

// True when the code page holds every character of the UTF-8 text.
bool FitsCodePage(std::string_view utf8);

// ';' for a line that holds a semicolon and no comma outside quotation
// marks, else ','.
char HeaderSeparator(const char* line);
