// Reading WIN.INI values from the Windows directory.
#include <climits>

#include "plat/system.h"
#include "plat/text.h"
#include "support/scratch_folder.h"

namespace {

using ProfileTest = WindowsDirTest;

// Holds the awkward lines on purpose: blanks around key and value, a key given twice in one
// section and again in another, an empty value, a line without an equals sign and a number too
// large for int.
const char kWinIni[] =
    "; inställningar\r\n"
    "[windows]\r\n"
    "device=Fax,winspool,FAX:\r\n"
    "[Fax]\r\n"
    "  Sidor = 12  \r\n"
    "Negativ=-7 grader\r\n"
    "Text=abc\r\n"
    "Minus=-\r\n"
    "Tom=\r\n"
    "Stor=99999999999\r\n"
    "Namn=Sm\xC3\xA5land\r\n"
    "utan likhetstecken\r\n"
    "Sidor=99\r\n"
    "[Annan]\r\n"
    "Sidor=3\r\n";

// A number is read up to the first character that is not a digit, so "-7 grader" gives -7. A value
// with no digits, such as "abc" or "-", gives the default, just as a missing key does. 99999999999
// is above 2147483647 and stops at INT_MAX.
TEST_F(ProfileTest, ReadsIntegersCaseInsensitively) {
  windowsDir.write("WIN.INI", kWinIni);
  struct Case {
    std::u16string_view section, key;
    int expected;  // with default -1
  } cases[] = {
      {u"Fax", u"Sidor", 12},  // the first of two wins
      {u"FAX", u"sidor", 12},      {u"Annan", u"Sidor", 3}, {u"Fax", u"Negativ", -7},   {u"Fax", u"Text", -1},
      {u"Fax", u"Minus", -1},      {u"Fax", u"Tom", -1},    {u"Fax", u"Stor", INT_MAX}, {u"fax", u"NAMN", -1},
      {u"windows", u"device", -1}, {u"Fax", u"Saknas", -1}, {u"Saknas", u"Sidor", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(std::u16string(c.section) + u" : " + std::u16string(c.key)));
    EXPECT_EQ(plat::GetProfileInt(c.section, c.key, -1), c.expected);
  }
}

TEST_F(ProfileTest, MissingFileGivesTheDefaults) { EXPECT_EQ(plat::GetProfileInt(u"Fax", u"Sidor", 5), 5); }

}  // namespace
