// A text file read block by block and cut into lines one at a time, as
// ReadTextLines cuts a whole one, so that a file of a million lines is never
// held whole. A UTF-8 file is the exception: it is converted whole first.
#pragma once
#include <cstddef>
#include <cstdint>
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

  // The file's bytes whole, and the lines taken from text instead (the
  // file converted).
  std::string ReadAll();
  void UseText(std::string text);

  // The next line ended by a line feed, its "\n" or "\r\n" replaced by a
  // zero; null when none is left, and then Tail() is the rest. Each line
  // stays valid until the next call.
  char* NextLine();
  char* Tail();
  // The index of the line NextLine returned last.
  int index() const { return index_; }

 private:
  bool Rewind();
  // Moves what is left to the front and reads more behind it; false at the end.
  bool Fill();

  plat::AppFile file_;
  std::uint64_t size_ = 0;
  std::uint64_t left_ = 0;      // bytes of the file's size not read yet
  std::string buffer_;
  std::size_t begin_ = 0;       // the bytes not cut yet: begin_ to end_
  std::size_t end_ = 0;
  int expectedFeeds_ = 0;
  bool utf8_ = false;
  int index_ = -1;
};
