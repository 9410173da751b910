// AppendAnsiToWide: the text AnsiToWide makes, behind what out holds, in a
// page converted by table and in pages converted by iconv.
#include <gtest/gtest.h>

#include <string>

#include "plat/text.h"

namespace {

class AppendAnsiToWide : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::SetAnsiCodePage(GetParam())); }
  void TearDown() override { plat::SetAnsiCodePage("WINDOWS-1252"); }
};

TEST_P(AppendAnsiToWide, AppendsWhatAnsiToWideReturns) {
  std::string everyByte;
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  for (const std::string& bytes : {std::string(), std::string("Anna <08-1>"),
                                   std::string("\xC5sa \xD6"
                                               "berg"),
                                   std::string("e\xCC\x81 \x81"), everyByte}) {
    std::u16string out = u"f\u00F6re ";
    plat::AppendAnsiToWide(bytes, out);
    EXPECT_EQ(out, u"f\u00F6re " + plat::AnsiToWide(bytes)) << bytes;
  }
}

// A page by table, one that joins a letter and its accent, one of double bytes.
INSTANTIATE_TEST_SUITE_P(Pages, AppendAnsiToWide, testing::Values("WINDOWS-1252", "WINDOWS-1258", "CP932"));

}  // namespace
