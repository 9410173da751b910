// Settings fix the Windows directory, the names and the local time.
#include <sys/stat.h>

#include <filesystem>

#include "plat/system.h"
#include "plat/text.h"
#include "support/scratch_folder.h"

namespace {

using SettingsTest = WindowsDirTest;

// None of the three nested folders exists beforehand, so the missing parents must be created too.
// Both trailing slashes must be gone from the name returned.
TEST_F(SettingsTest, WindowsDirectoryFromSettingIsCreatedWithoutTrailingSlash) {
  const std::string nested = windowsDir.file("a/b/windows");
  plat::SetSetting("PLOV_WINDIR", nested + "//");
  EXPECT_EQ(plat::GetWindowsDirectory(), plat::FromUtf8(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST_F(SettingsTest, WindowsDirectoryDefaultsToHomeWithOwnerOnlyMode) {
  const char* oldHome = getenv("HOME");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", windowsDir.path().c_str(), 1);
  // With the setting gone, the directory has to come from HOME, which now points into the scratch
  // folder.
  plat::ClearSetting("PLOV_WINDIR");
  std::u16string windows = plat::GetWindowsDirectory();
  // HOME is put back before the first check, since a failing ASSERT returns at once and would
  // leave the changed value to later tests.
  if (oldHome)
    setenv("HOME", savedHome.c_str(), 1);
  else
    unsetenv("HOME");

  EXPECT_EQ(windows, plat::FromUtf8(windowsDir.file(".plov/windows")));
  struct stat st {};
  ASSERT_EQ(stat(windowsDir.file(".plov/windows").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The parent folder is created by the same call and must be closed to group and others as well,
  // not just the innermost one.
  ASSERT_EQ(stat(windowsDir.file(".plov").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(SettingsTest, NamesComeFromSettingsAndAnEmptyOneMeansNone) {
  std::u16string name;
  plat::SetSetting("PLOV_USER_NAME", "G\xC3\xB6ran");
  plat::SetSetting("PLOV_COMPUTER_NAME", "KONTOR-7");
  EXPECT_TRUE(plat::GetUserName(name));
  EXPECT_EQ(name, u"Göran");
  EXPECT_TRUE(plat::GetComputerName(name));
  EXPECT_EQ(name, u"KONTOR-7");

  // A setting that is empty differs from one that is cleared: the empty one makes the call return
  // false, the cleared one below brings back a name from elsewhere.
  plat::SetSetting("PLOV_USER_NAME", "");
  plat::SetSetting("PLOV_COMPUTER_NAME", "");
  name = u"kvar";
  EXPECT_FALSE(plat::GetUserName(name));
  EXPECT_FALSE(plat::GetComputerName(name));

  plat::ClearSetting("PLOV_USER_NAME");
  plat::ClearSetting("PLOV_COMPUTER_NAME");
  EXPECT_TRUE(plat::GetUserName(name));
  // The name now depends on the machine, so only its presence can be checked.
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(plat::GetComputerName(name));
  EXPECT_FALSE(name.empty());
}

// The day of the week is not part of the setting and must be worked out from the date, with Sunday
// as 0: 2024-02-29 is a Thursday, 4. The year 2100 is no leap year, so its 1 March is a Monday, 1;
// counting a 29 February would give 2.
TEST_F(SettingsTest, LocalTimeSettingFixesTheTimeAndItsDayOfWeek) {
  struct Case {
    const char* setting;
    plat::LocalTime expected;
  } cases[] = {
      {"2024-02-29 13:05:09", {2024, 2, 29, 13, 5, 9, 4, 0}},
      {"2000-01-01 00:00:00", {2000, 1, 1, 0, 0, 0, 6, 0}},
      {"1999-12-31 23:59:59", {1999, 12, 31, 23, 59, 59, 5, 0}},
      {"2038-01-19 03:14:08", {2038, 1, 19, 3, 14, 8, 2, 0}},  // past 32-bit time_t
      {"2100-03-01 12:00:00", {2100, 3, 1, 12, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    plat::SetSetting("PLOV_LOCAL_TIME", c.setting);
    plat::LocalTime t = plat::GetLocalTime();
    EXPECT_EQ(t.year, c.expected.year);
    EXPECT_EQ(t.month, c.expected.month);
    EXPECT_EQ(t.day, c.expected.day);
    EXPECT_EQ(t.hour, c.expected.hour);
    EXPECT_EQ(t.minute, c.expected.minute);
    EXPECT_EQ(t.second, c.expected.second);
    EXPECT_EQ(t.dayOfWeek, c.expected.dayOfWeek);
    EXPECT_EQ(t.milliseconds, 0);
  }
  // No such day: the clock instead.
  plat::SetSetting("PLOV_LOCAL_TIME", "2023-02-29 10:00:00");
  plat::LocalTime invalid = plat::GetLocalTime();
  // What the clock says is not known here, so the check is only that the year and month of the
  // rejected date were not taken over.
  EXPECT_FALSE(invalid.year == 2023 && invalid.month == 2);
  plat::ClearSetting("PLOV_LOCAL_TIME");
  plat::LocalTime now = plat::GetLocalTime();
  // The real clock again, so only ranges are checked.
  EXPECT_GT(now.year, 2000);
  EXPECT_GE(now.dayOfWeek, 0);
  EXPECT_LE(now.dayOfWeek, 6);
}

}  // namespace
