/*
 * Finds a PCL XL stream inside a byte string and counts its pages, once from the whole string and
 * once from prefixes that grow a byte at a time. Both tests loop over one table, whose streams are
 * built by hand as a text header followed by raw tag bytes. The first test compares with the
 * numbers in the table; the second compares the walk with what the whole string gives, so it leans
 * on the first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/pclxl_stream.h"

namespace {

// Takes int because a value such as 0xC0 in a braced list of char would be a narrowing error where
// char is signed.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

const std::string Header = ") HP-PCL XL;2;0\n";
const std::string BigHeader = "( HP-PCL XL;2;0\n";
const std::string Uel = "\x1B%-12345X";
// BeginSession, two pages, EndSession.
const std::string TwoPages = Bytes({0x41, 0x43, 0x44, 0x43, 0x44, 0x42});

struct Case {
  const char* what;
  std::string bytes;
  std::optional<int> pages;  // nothing: not a well-formed stream
  std::size_t begin = 0;
};

// In the "values" case 0xC0 and 0xF8 each take one byte and 0xD1 takes four, so of the seven 0x43
// bytes only the last begins a page. Read in the wrong byte order, the big-endian length 1 would
// become 16777216 and run past the end.
const std::vector<Case>& Cases() {
  static const std::string wrapped = Uel + "@PJL SET RESOLUTION=600\n@PJL ENTER LANGUAGE = PCLXL\n";
  static const std::vector<Case> cases = {
      {"bare", Header + TwoPages, 2},
      {"behind Ghostscript's PJL, up to the UEL", wrapped + Header + TwoPages + Uel, 2, wrapped.size()},
      // 0x43 bytes inside values, arrays and embedded data are no pages.
      {"values", Header + Bytes({0x41, 0xC0, 0x43, 0xF8, 0x43, 0xD1, 0x43, 0x43, 0x43, 0x43, 0x43, 0x44, 0x42}), 1},
      {"ubyte array", Header + Bytes({0xC8, 0xC0, 0x03, 0x43, 0x43, 0x43, 0x42}), 0},
      {"uint16 array, uint16 length", Header + Bytes({0xC9, 0xC1, 0x02, 0x00, 0x43, 0x43, 0x43, 0x43, 0x43, 0x44}), 1},
      {"embedded data", Header + Bytes({0xFA, 0x02, 0x00, 0x00, 0x00, 0x43, 0x43, 0xFB, 0x01, 0x43, 0x42}), 0},
      {"big-endian lengths", BigHeader + Bytes({0xFA, 0x00, 0x00, 0x00, 0x01, 0x43, 0x43, 0x44}), 1},
      {"embedded data past the end", Header + Bytes({0xFA, 0x10, 0x00, 0x00, 0x00, 0x43}), std::nullopt},
      {"unknown tag", Header + Bytes({0x43, 0xF0}), std::nullopt},
      {"no header", "%PDF-1.7\n", std::nullopt},
      {"PJL but no header", wrapped, std::nullopt},
      {"something other than a UEL after the stream",
       Header + TwoPages +
           "\x1B"
           "E",
       std::nullopt},
  };
  return cases;
}

TEST(PclXlStream, FindsTheStreamAndCountsItsPages) {
  for (const Case& c : Cases()) {
    const auto stream = FindPclXlStream(c.bytes);
    ASSERT_EQ(stream.has_value(), c.pages.has_value()) << c.what;
    if (!stream) continue;
    EXPECT_EQ(stream->pages, *c.pages) << c.what;
    EXPECT_EQ(stream->begin, c.begin) << c.what;
    // A closing UEL does not belong to the stream, so the expected end lies before it.
    EXPECT_EQ(stream->end, c.bytes.ends_with(Uel) ? c.bytes.size() - Uel.size() : c.bytes.size()) << c.what;
  }
}

// Ghostscript's output arrives in pieces of any size: walked as it comes,
// a byte more each time, it must give what the whole gives, and a stream
// that will be well formed never looks malformed on the way.
TEST(PclXlWalk, ArrivingByteByByteGivesWhatTheWholeGives) {
  for (const Case& c : Cases()) {
    PclXlWalk walk;
    for (std::size_t size = 1; size <= c.bytes.size(); ++size) {
      // The view starts at the first byte each time and only its length grows; one walk object
      // keeps its state through the case.
      const PclXlWalk::State state = walk.walk(std::string_view(c.bytes).substr(0, size));
      if (c.pages) {
        ASSERT_NE(state, PclXlWalk::State::Malformed) << c.what << " after " << size << " bytes";
      }
    }
    const auto whole = FindPclXlStream(c.bytes);
    const auto walked = walk.stream();
    ASSERT_EQ(walked.has_value(), whole.has_value()) << c.what;
    if (!whole) continue;
    EXPECT_EQ(walked->pages, whole->pages) << c.what;
    EXPECT_EQ(walked->begin, whole->begin) << c.what;
    EXPECT_EQ(walked->end, whole->end) << c.what;
  }
}

}  // namespace
