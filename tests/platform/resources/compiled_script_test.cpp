// The tables plovrc compiles from test_script.rc, as the resource tables give them
// out under the instance of this program.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <string>

#include "plat/controls.h"
#include "plat/resources.h"
#include "plat/system.h"

// Looks up dialogs, strings and bitmaps that were compiled from a script and compares them field
// by field with what the script should give. The tables are already registered when a test starts,
// so the tests only ask by instance and id. One test also loads a library that uses some of the
// same ids, to see that the two modules stay apart and that the library's entries go when it is
// closed. The hidden symbol below is this program's own table.
extern __attribute__((visibility("hidden"))) const plat::ResourceTable resources_tests_test_script_resources;

namespace {

using namespace plat;

// The styles nearly every control here carries. The combo box 1007 spells out its styles because
// it lacks WS_VISIBLE.
constexpr std::uint32_t child = WS_CHILD | WS_VISIBLE;

TEST(CompiledScriptTest, RegistersItsTableUnderTheProgram) {
  const ResourceTable& table = resources_tests_test_script_resources;
  // Compares addresses: the lookup gives the table's own entry, not a copy.
  EXPECT_EQ(plat::FindDialogTemplate(plat::ProgramInstance(), 100), &table.dialogs[0]);
  EXPECT_EQ(plat::FindDialogTemplate(plat::ProgramInstance(), 999), nullptr);
  EXPECT_EQ(plat::ModuleOf(&table), plat::ProgramInstance());
}

TEST(CompiledScriptTest, ALibraryRegistersUnderItsOwnInstanceWhileLoaded) {
  // RTLD_LOCAL keeps the library's symbols out of the lookup for others, so its function has to be
  // fetched with dlsym.
  void* library = dlopen(TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto tableOf = reinterpret_cast<const void* (*)()>(dlsym(library, "TestModuleTable"));
  ASSERT_NE(tableOf, nullptr);
  // The library's instance is found from the address of its table, as that lies inside the
  // library.
  plat::Instance module = plat::ModuleOf(tableOf());
  // Dialog 100 and string 10 exist in both modules. If the instances were equal, the checks below
  // couldn't tell whose entry they got.
  ASSERT_NE(module, plat::ProgramInstance());
  EXPECT_EQ(plat::LoadString(module, 10), u"Från modulen");
  const DialogTemplate* dialog = plat::FindDialogTemplate(module, 100);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(std::u16string(dialog->caption), u"Modul");
  EXPECT_EQ(plat::LoadString(plat::ProgramInstance(), 10), u"Hej då, världen!\nRad två");

  // From here on the dialog pointer must not be read, as it pointed into the library. The instance
  // is still usable as a key for the lookups, which must now find nothing.
  ASSERT_EQ(dlclose(library), 0);
  EXPECT_EQ(plat::FindDialogTemplate(module, 100), nullptr);
  EXPECT_EQ(plat::LoadString(module, 10), u"");
}

TEST(CompiledScriptTest, DialogsKeepTheirControlsAndStyles) {
  const DialogTemplate* dialog = plat::FindDialogTemplate(plat::ProgramInstance(), 100);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(std::u16string(dialog->caption), u"Inställningar");
  EXPECT_EQ(std::u16string(dialog->font), u"MS Shell Dlg");
  EXPECT_EQ(dialog->pointSize, 8);
  EXPECT_EQ(dialog->style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT);
  // Rect only serves to compare four numbers at once; the last two are width and height here, not
  // a corner.
  EXPECT_EQ((Rect{dialog->x, dialog->y, dialog->cx, dialog->cy}), (Rect{0, 0, 220, 128}));

  // Order counts, since controls are compared by index. Labels without an id of their own have -1,
  // and a picture carries its bitmap's number as text, here 200.
  const ControlTemplate expected[] = {
      {ControlKind::Label, -1, u"&Namn:", child | WS_GROUP, 7, 9, 40, 8},
      {ControlKind::Label, -1, u"Mitt", child | SS_CENTER, 50, 9, 40, 8},
      {ControlKind::Label, -1, u"Höger", child | WS_GROUP | SS_RIGHT, 90, 9, 40, 8},
      {ControlKind::Edit, 1001, u"", child | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 120, 14},
      {ControlKind::GroupBox, -1, u"Läge", child | BS_GROUPBOX, 7, 30, 100, 40},
      {ControlKind::RadioButton, 1003, u"Fax", child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 14, 42, 40, 10},
      {ControlKind::RadioButton, 1004, u"Säker utskrift", child | WS_TABSTOP | BS_RADIOBUTTON, 14, 54, 60, 10},
      {ControlKind::CheckBox, 1005, u"Kvitto", child | WS_TABSTOP | BS_AUTOCHECKBOX, 120, 30, 60, 10},
      {ControlKind::CheckBox, 1010, u"Kopia", child | WS_DISABLED | BS_CHECKBOX, 120, 32, 60, 10},
      {ControlKind::ListBox, 1006, u"", child | WS_TABSTOP | WS_BORDER | LBS_NOTIFY | LBS_SORT | WS_VSCROLL, 120, 44,
       90, 40},
      {ControlKind::ComboBox, 1007, u"", WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST, 120, 90, 90, 60},
      {ControlKind::Picture, 1002, u"200", child | SS_BITMAP, 7, 80, 20, 20},
      {ControlKind::RadioButton, 1008, u"Välj", child | BS_AUTORADIOBUTTON | WS_TABSTOP, 30, 80, 40, 10},
      {ControlKind::GroupBox, 1011, u"Ram", child | BS_GROUPBOX, 30, 80, 40, 10},
      {ControlKind::Edit, 1009, u"", child | ES_PASSWORD | WS_BORDER, 30, 95, 40, 12},
      {ControlKind::PushButton, 1, u"OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 110, 106, 50, 14},
      {ControlKind::PushButton, 2, u"Avbryt", child | WS_TABSTOP, 163, 106, 50, 14},
  };
  // Must stop the test on a mismatch, because the loop indexes the dialog's controls by the length
  // of the expected list.
  ASSERT_EQ(dialog->controlCount, std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ControlTemplate& want = expected[i];
    const ControlTemplate& got = dialog->controls[i];
    SCOPED_TRACE("control " + std::to_string(i));
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.id, want.id);
    // Both texts are bare pointers, so one side is made a string to compare the letters and not
    // the addresses.
    EXPECT_EQ(std::u16string(got.text), want.text);
    EXPECT_EQ(got.style, want.style) << std::hex << got.style << " " << want.style;
    EXPECT_EQ((Rect{got.x, got.y, got.cx, got.cy}), (Rect{want.x, want.y, want.cx, want.cy}));
  }

  // Without STYLE, CAPTION or FONT: a bordered popup with a close box and no controls.
  const DialogTemplate* bare = plat::FindDialogTemplate(plat::ProgramInstance(), 101);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->style, WS_POPUP | WS_BORDER | WS_SYSMENU);
  EXPECT_EQ(std::u16string(bare->caption), u"");
  EXPECT_EQ(std::u16string(bare->font), u"");
  EXPECT_EQ(bare->controlCount, 0u);
  EXPECT_EQ((Rect{bare->x, bare->y, bare->cx, bare->cy}), (Rect{10, 20, 30, 40}));
}

TEST(CompiledScriptTest, StringsKeepEscapesAndLettersBeyondAscii) {
  const struct {
    int id;
    std::u16string text;
  } cases[] = {
      {10, u"Hej då, världen!\nRad två"},
      {11, u"Citat: \"ÅÄÖ\" och \\ \t slut"},
      {12, u"Noter: \U0001D11E"},
      {13, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(plat::LoadString(plat::ProgramInstance(), c.id), c.text);
    char16_t buffer[64] = u"skräp";
    // The result counts UTF-16 units, without the terminator. The sign in string 12 lies beyond
    // U+FFFF and takes two, so that string counts 7 + 2 = 9.
    EXPECT_EQ(plat::LoadString(plat::ProgramInstance(), c.id, buffer, 64), static_cast<int>(c.text.size()));
    EXPECT_EQ(std::u16string(buffer), c.text);
  }
}

TEST(CompiledScriptTest, LoadStringTruncatesToTheBuffer) {
  char16_t buffer[20];
  // The string has 24 units. A buffer of 20 takes 19 of them and the terminator, which cuts the
  // second line after Ra.
  EXPECT_EQ(plat::LoadString(plat::ProgramInstance(), 10, buffer, 20), 19);
  EXPECT_EQ(std::u16string(buffer), u"Hej då, världen!\nRa");
  // One place has room for the terminator only.
  EXPECT_EQ(plat::LoadString(plat::ProgramInstance(), 10, buffer, 1), 0);
  EXPECT_EQ(buffer[0], u'\0');
  buffer[0] = u'x';
  // With size 0 not even the terminator may be written; the x placed before the call shows that.
  EXPECT_EQ(plat::LoadString(plat::ProgramInstance(), 10, buffer, 0), 0);
  EXPECT_EQ(buffer[0], u'x');
}

TEST(CompiledScriptTest, BitmapsDecodeBottomUpRowsWithPadding) {
  const Bitmap* bitmap = plat::LoadBitmap(plat::ProgramInstance(), 200);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->id, 200);
  // The loop below reads 3 * 2 = 6 pixels through a bare pointer, so both sizes must hold first.
  ASSERT_EQ(bitmap->width, 3);
  ASSERT_EQ(bitmap->height, 2);
  // Each pixel is alpha, red, green, blue from the highest byte down, and alpha is full
  // throughout.
  const std::uint32_t expected[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,  // top row
                                    0xFFFFFFFF, 0xFF000000, 0xFF123456};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bitmap->pixels[i], expected[i]) << "pixel " << i;
  // Decoded once per module and id.
  EXPECT_EQ(plat::LoadBitmap(plat::ProgramInstance(), 200), bitmap);
  EXPECT_EQ(plat::LoadBitmap(plat::ProgramInstance(), 201), nullptr);
}

}  // namespace
