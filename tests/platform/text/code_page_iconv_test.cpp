// The conversions of single-byte code pages, which go through tables, against
// iconv itself: every byte, every pair of high bytes, every character of the
// Basic Multilingual Plane where such pages have theirs. Pages that join a
// letter and the accent after it (windows-1255, windows-1258) keep iconv for
// reading, with its own rules for a letter at the end.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "iconv_reference.h"
#include "plat/text.h"

namespace {

class CodePageAgainstIconv : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::SetAnsiCodePage(GetParam())); }
  void TearDown() override { plat::SetAnsiCodePage("WINDOWS-1252"); }
};
using ByteCodePageAgainstIconv = CodePageAgainstIconv;

TEST_P(ByteCodePageAgainstIconv, EveryByteAndPairOfHighBytesReadsAsIconvReadsIt) {
  const Iconv toWide(kUtf16, GetParam());
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::optional<std::u16string> expected = IconvWide(toWide, byte);
    if (expected) {
      EXPECT_EQ(plat::AnsiToWide(byte), plat::Precompose(*expected)) << "byte " << b;
    } else {
      const std::u16string read = plat::AnsiToWide(byte);
      EXPECT_TRUE(read == u"\uFFFD" || read == std::u16string(1, static_cast<char16_t>(b))) << "byte " << b;
    }
  }
  std::string pairs;
  for (int first = 0x41; first < 256; ++first) {
    for (int second = 0x80; second < 256; ++second) {
      const std::string pair{static_cast<char>(first), static_cast<char>(second)};
      if (IconvWide(toWide, pair)) pairs += pair;
    }
  }
  EXPECT_EQ(plat::AnsiToWide(pairs), plat::Precompose(IconvWide(toWide, pairs).value()));
}

TEST_P(CodePageAgainstIconv, EveryCharacterWritesAsIconvWritesIt) {
  const Iconv toAnsi(GetParam(), kUtf16);
  // Below U+3000 and the presentation forms: where the pages' characters lie.
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    if (c == 0x3000) c = 0xFB00;
    const std::u16string text(1, static_cast<char16_t>(c));
    if (plat::Precompose(text) != text) continue;
    const std::optional<std::string> expected =
        toAnsi.convert(std::string_view(reinterpret_cast<const char*>(text.data()), sizeof(char16_t)));
    const std::string written = plat::WideToAnsi(text);
    if (expected) {
      ASSERT_EQ(written, *expected) << "U+" << std::hex << static_cast<unsigned>(c);
    } else if (c > 0x9F) {
      ASSERT_EQ(written, "?") << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

std::string PageName(const testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  std::erase(name, '-');
  return name;
}

INSTANTIATE_TEST_SUITE_P(SingleBytePages, ByteCodePageAgainstIconv,
                         testing::Values("WINDOWS-1252", "WINDOWS-1250", "WINDOWS-1251", "WINDOWS-1253", "CP437",
                                         "KOI8-R"),
                         PageName);
INSTANTIATE_TEST_SUITE_P(SingleBytePages, CodePageAgainstIconv,
                         testing::Values("WINDOWS-1252", "WINDOWS-1250", "WINDOWS-1255", "WINDOWS-1258", "KOI8-R"),
                         PageName);

}  // namespace
