// Reading values from a REGEDIT4 file in the Windows directory.
#include "plat/system.h"
#include "plat/text.h"
#include "support/scratch_folder.h"

namespace {

using RegistryTest = WindowsDirTest;

// Each backslash is doubled once for C++ and once for the file format, so the four in the source
// are two in the file and one in the value read. The last heading lacks its closing bracket, and
// the Mapp below it must not count for the key before: the last of two equal names wins, so it
// would replace "användare".
const char kRegistry[] =
    "REGEDIT4\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax]\r\n"
    "@=\"standard\"\r\n"
    "\"Mapp\"=\"C:\\\\Fax\\\\Ut\"\r\n"
    "\"Citat\"=\"sa \\\"hej\\\"\"\r\n"
    "\"Antal\"=dword:0000002a\r\n"
    "\"Stor\"=dword:FFFFFFFF\r\n"
    "\"Trasig\"=dword:12345678 9\r\n"
    "\"Halv=\"ingen\"\r\n"
    "skräp utan citat\r\n"
    "\"Ort\"=\"G\xC3\xB6teborg\"\r\n"
    "\"Dubbel\"=\"först\"\r\n"
    "\"Dubbel\"=\"sist\"\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax\\Under]\r\n"
    "\"Mapp\"=\"under\"\r\n"
    "[HKEY_CURRENT_USER\\Software\\Leverant\\Fax]\r\n"
    "\"Mapp\"=\"anv\xC3\xA4ndare\"\r\n"
    "[HKEY_LOCAL_MACHINE\\Trasig\r\n"
    "\"Mapp\"=\"under trasig rubrik\"\r\n";

constexpr std::u16string_view kFax = u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax";

// Key and value names match without regard to case, and one trailing backslash on the key is
// ignored. An empty name reads the line that starts with @. A key matches only as a whole, so the
// parent Leverant has no Mapp although its subkey does.
TEST_F(RegistryTest, ReadsStringsOfTheNamedKey) {
  windowsDir.write("registry.reg", kRegistry);
  struct StringCase {
    std::u16string_view key, name;
    std::optional<std::u16string> expected;
  } strings[] = {
      {kFax, u"", u"standard"},
      {kFax, u"Mapp", u"C:\\Fax\\Ut"},
      {kFax, u"Citat", u"sa \"hej\""},
      {kFax, u"ort", u"Göteborg"},
      {u"hkey_local_machine\\SOFTWARE\\leverant\\fax", u"MAPP", u"C:\\Fax\\Ut"},
      {u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax\\", u"Mapp", u"C:\\Fax\\Ut"},
      {kFax, u"Dubbel", u"sist"},
      {u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax\\Under", u"Mapp", u"under"},
      {u"HKEY_CURRENT_USER\\Software\\Leverant\\Fax", u"Mapp", u"användare"},
      {u"HKEY_LOCAL_MACHINE\\Software\\Leverant", u"Mapp", std::nullopt},
      {kFax, u"Saknas", std::nullopt},
      {kFax, u"Antal", std::nullopt},  // a dword is no string
      {kFax, u"Halv", std::nullopt},
      {u"HKEY_LOCAL_MACHINE\\Trasig", u"Mapp", std::nullopt},
  };
  for (const StringCase& c : strings) {
    SCOPED_TRACE(plat::ToUtf8(std::u16string(c.key) + u" : " + std::u16string(c.name)));
    EXPECT_EQ(plat::ReadRegistryString(c.key, c.name), c.expected);
  }
}

TEST_F(RegistryTest, MissingFileOrHeaderGivesNoValues) {
  // No file has been written yet, so this is the missing-file case.
  EXPECT_EQ(plat::ReadRegistryString(kFax, u"Mapp"), std::nullopt);
  // The sizeof counts the terminating null, 11 in all, so taking off 1 skips the 10 bytes of the
  // header line. The keys and values stay intact, and only the missing header can make the read
  // fail.
  windowsDir.write("registry.reg", std::string(kRegistry).substr(sizeof "REGEDIT4\r\n" - 1));
  EXPECT_EQ(plat::ReadRegistryString(kFax, u"Mapp"), std::nullopt);
  // A UTF-8 byte order mark before the header must not hide it.
  windowsDir.write("registry.reg", "\xEF\xBB\xBF" + std::string(kRegistry));
  EXPECT_EQ(plat::ReadRegistryString(kFax, u"Mapp"), u"C:\\Fax\\Ut");
}

}  // namespace
