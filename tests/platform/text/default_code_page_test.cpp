// The default code page, windows-1252, converts through a table of its own:
// every byte and every UTF-16 unit as iconv's windows-1252 converts them, and
// a process on it never loads iconv.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "iconv_reference.h"
#include "plat/text.h"

namespace {

class DefaultCodePage : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::SetAnsiCodePage("WINDOWS-1252")); }
  const Iconv toWide_{kUtf16, "WINDOWS-1252"};
  const Iconv toAnsi_{"WINDOWS-1252", kUtf16};
};

TEST_F(DefaultCodePage, EveryByteReadsAsIconvReadsIt) {
  std::string all;
  std::u16string expectedAll;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::optional<std::u16string> read = IconvWide(toWide_, byte);
    // A byte iconv refuses is the C1 control of its value (0x81, 0x8D, 0x8F, 0x90, 0x9D).
    const std::u16string expected = read ? *read : std::u16string(1, static_cast<char16_t>(b));
    if (!read) {
      EXPECT_TRUE(b >= 0x80 && b <= 0x9F) << "byte " << b;
    }
    EXPECT_EQ(plat::AnsiToWide(byte), expected) << "byte " << b;
    EXPECT_FALSE(plat::IsDBCSLeadByte(static_cast<unsigned char>(b))) << "byte " << b;
    all += byte;
    expectedAll += expected;
  }
  EXPECT_EQ(plat::AnsiToWide(all), expectedAll);
}

TEST_F(DefaultCodePage, EveryUnitWritesAsIconvWritesIt) {
  for (char32_t c = 0; c < 0x10000; ++c) {
    const std::u16string text(1, static_cast<char16_t>(c));
    std::optional<std::string> expected =
        toAnsi_.convert(std::string_view(reinterpret_cast<const char*>(text.data()), sizeof(char16_t)));
    // The C1 controls of the bytes the page leaves undefined are those bytes.
    if (!expected && c >= 0x80 && c <= 0x9F && !IconvWide(toWide_, std::string(1, static_cast<char>(c))))
      expected = std::string(1, static_cast<char>(c));
    ASSERT_EQ(plat::WideToAnsi(text), expected.value_or("?")) << "U+" << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(plat::FindCharNotInAnsi(text).has_value(), !expected) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  const std::u16string pair = u"\U0001F600";
  ASSERT_FALSE(toAnsi_.convert(std::string_view(reinterpret_cast<const char*>(pair.data()), 2 * sizeof(char16_t))));
  EXPECT_EQ(plat::WideToAnsi(pair), "?");
  EXPECT_EQ(plat::FindCharNotInAnsi(pair)->length, 2u);
}

// Whether iconv's modules are in the process: glibc maps its module cache and
// each converter from its gconv folder.
bool IconvLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/gconv/") != std::string::npos) return true;
  return false;
}

// Latin text both ways and what the page cannot hold; true when the default
// page converted it.
bool ConvertLatinText() {
  return plat::WideToAnsi(u"\u00C5sa \u00D6berg \u2013 5 \u20AC \u3042\U0001F600") ==
             "\xC5sa \xD6"
             "berg \x96 5 \x80 ??" &&
         plat::AnsiToWide(
             "\xC5sa \xD6"
             "berg \x96 \x80\x81") == u"\u00C5sa \u00D6berg \u2013 \u20AC\u0081" &&
         plat::FindCharNotInAnsi(u"Go\u0308teborg \u0142")->position == 10 && !plat::IsDBCSLeadByte(0x82);
}

// 0: converted by the default page without iconv; 1: iconv loaded.
int ConversionsExit() {
  const bool right = ConvertLatinText();
  return IconvLoaded() ? 1 : right ? 0 : 2;
}

// The setting is read at the first use, so each case is a fresh process.
TEST(DefaultCodePageProcess, LoadsIconvOnlyForAnotherPage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct Case {
    const char* setting;
    int loaded;
  } cases[] = {{nullptr, 0}, {"", 0}, {"windows-1252", 0}, {"CP437", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    if (c.setting)
      setenv("PLOV_ANSI_CODEPAGE", c.setting, 1);
    else
      unsetenv("PLOV_ANSI_CODEPAGE");
    EXPECT_EXIT(std::exit(ConversionsExit()), testing::ExitedWithCode(c.loaded), "");
  }
  unsetenv("PLOV_ANSI_CODEPAGE");
}

}  // namespace
