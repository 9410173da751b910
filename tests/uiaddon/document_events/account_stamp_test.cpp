// The account stamp the first page of a job carries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "document_events/account_stamp.h"
#include "plat/system.h"

namespace {

class AccountStamp : public ::testing::Test {
 protected:
  // The settings outlive a single test, so they are cleared for whatever runs next.
  ~AccountStamp() override {
    plat::ClearSetting("PLOV_USER_NAME");
    plat::ClearSetting("PLOV_COMPUTER_NAME");
  }
};

TEST_F(AccountStamp, UserBackslashComputerCutToThirtyOneCharacters) {
  // The lengths sit around the limit of 31: 30 characters leave room for the backslash alone, and
  // 31 leave none. "Åsa" and the backslash take 4, which leaves 27 for the computer. The
  // placeholder names are cut by the same rule, so 25 characters and the backslash leave "Unkno".
  const std::string user31(31, 'u'), user30(30, 'u'), computer40(40, 'c');
  const struct {
    std::string user, computer;  // settings, UTF-8; empty: none to be had
    std::string stamp;           // 8-bit, windows-1252
  } cases[] = {
      {"\xC3\x85sa", "KONTOR-7", "\xC5sa\\KONTOR-7"},
      {user31 + "xyz", "KONTOR-7", user31},
      {user30, "KONTOR-7", user30 + "\\"},
      {"\xC3\x85sa", computer40, "\xC5sa\\" + std::string(27, 'c')},
      {"", "KONTOR-7", "UnknownUser\\KONTOR-7"},
      {"anna", "", "anna\\UnknownHost"},
      {std::string(25, 'u'), "", std::string(25, 'u') + "\\Unkno"},
  };
  for (const auto& c : cases) {
    plat::SetSetting("PLOV_USER_NAME", c.user);
    plat::SetSetting("PLOV_COMPUTER_NAME", c.computer);
    char stamp[32];
    // The buffer starts non-zero, so the zeros checked behind the text must have been written by
    // BuildAccountStamp.
    std::memset(stamp, 0x5A, sizeof stamp);
    BuildAccountStamp(stamp);
    EXPECT_EQ(std::string(stamp), c.stamp) << c.user << " / " << c.computer;
    EXPECT_LE(std::strlen(stamp), 31u);
    for (std::size_t i = std::strlen(stamp); i < sizeof stamp; ++i) EXPECT_EQ(stamp[i], 0);
  }
}

}  // namespace
