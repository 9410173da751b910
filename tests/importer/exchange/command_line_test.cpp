/*
 * Pins how ExchangePathFromTail cuts a command-line tail at its first blank: quotation marks do
 * not protect a blank, and a leading blank leaves an empty path.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/command_line.h"

namespace {

TEST(CommandLine, ThePathIsTheTailUpToTheFirstBlank) {
  EXPECT_EQ(ExchangePathFromTail(u"/tmp/DB143005.TMP"), u"/tmp/DB143005.TMP");
  EXPECT_EQ(ExchangePathFromTail(u"/tmp/a.TMP more words"), u"/tmp/a.TMP");
  EXPECT_EQ(ExchangePathFromTail(u"\"/tmp/a b\""), u"\"/tmp/a");
  EXPECT_EQ(ExchangePathFromTail(u""), u"");
  EXPECT_EQ(ExchangePathFromTail(u" /tmp/a"), u"");
}

}  // namespace
