// A PCL XL stream inside a file: where it begins and ends and how many pages
// it holds.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

struct PclXlStream {
  std::size_t begin = 0;  // the stream header ") HP-PCL XL;..."
  std::size_t end = 0;    // the end of the data, or the UEL that follows it
  int pages = 0;          // BeginPage operators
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

// The same walk over a stream that is still arriving: each call goes on
// from where the last one stopped, over the bytes so far (the same bytes as
// before, and more), so that every byte is walked once.
class PclXlWalk {
 public:
  enum class State {
    Partial,    // all is well so far; a tag or line may be cut off at the end
    Whole,      // all is well and nothing is cut off: the stream may end here
    Ended,      // the UEL after the stream is reached; whatever follows is not walked
    Malformed,  // no header, or a tag PCL XL does not know, however the bytes go on
  };

  State walk(std::string_view bytes);
  // Nothing unless the last walk found the stream whole or ended.
  std::optional<PclXlStream> stream() const;

 private:
  State state_ = State::Partial;
  bool inStream_ = false;  // past the header line
  bool bigEndian_ = false;
  std::size_t at_ = 0;  // the next byte to walk
  PclXlStream stream_;
};
