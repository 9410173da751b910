// A text file read block by block and cut into lines one at a time, as
// ReadTextLines cuts a whole one, so that a file of a million lines is never
// held whole. The lines of a UTF-8 file are converted to the ANSI code page
// one by one where they lie as they are cut.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "plat/app/app_file.h"

class LineStream {
 public:
  // Opens the file and finds whether it is UTF-8 text, from its first block
  // when that settles it, else reading it once through. 0, or
  // ReaderCannotOpen, ReaderNoSize, ReaderNoMemory or ReaderNothingRead.
  // Only the bytes the reads deliver are used, at most the size the file gave.
  int Open(std::u16string_view path);
  bool utf8() const { return utf8_; }
  // The file's line feeds: counted when it was read through, else estimated
  // from the first block with some to spare (for the room of the results).
  int expectedLineFeeds() const { return expectedFeeds_; }

  // The lines of a UTF-8 file that the code page could not hold whole, as
  // the file wrote them, by line index (the line feed left out).
  const std::map<int, std::string>& lossyLines() const { return lossy_; }

  // The next line ended by a line feed, its "\n" or "\r\n" replaced by a
  // zero; null when none is left, and then Tail() is the rest. Each line
  // stays valid until the next call.
  char* NextLine();
  char* Tail();
  // The index of the line NextLine returned last.
  int index() const { return index_; }

  // A record that goes on past its line: fields[0] to fields[open - 1] are
  // fields already cut from the line NextLine returned last, fields[open]
  // the rest of that line from where it goes on. That rest, a blank for the
  // line break and the next line ended by a line feed become one text, which
  // fields[open] then points at; every pointer is moved with its text. False
  // when no such line is left.
  bool JoinNextLine(char** fields, int open);

 private:
  bool Rewind();
  // Moves what is left from keep on to the front and reads more behind it;
  // false at the end.
  bool Fill() { return Fill(begin_); }
  bool Fill(std::size_t keep);
  // A line of a UTF-8 file in the code page, in place; its new length.
  std::size_t Convert(char* line, std::size_t length, int index);
  void SkipByteOrderMark();

  plat::AppFile file_;
  std::uint64_t size_ = 0;
  std::uint64_t left_ = 0;  // bytes of the file's size not read yet
  std::string buffer_;
  std::size_t begin_ = 0;  // the bytes not cut yet: begin_ to end_
  std::size_t end_ = 0;
  int expectedFeeds_ = 0;
  bool utf8_ = false;
  int index_ = -1;
  bool markSkipped_ = false;
  std::map<int, std::string> lossy_;
  std::string original_;     // a line being converted
  std::size_t lineEnd_ = 0;  // the last line's terminator
  std::size_t feed_ = 0;     // and the line feed that ended it
};
