/*
 * Builds the surroundings the entry and group dialogs need: an initialised add-on, a visible owner
 * window and a phonebook file in a scratch directory. SetUp must run before UsePhonebook, which
 * fills a list in the owner window. UsePhonebook then writes the file, makes it current and loads
 * it, and FileBytes later reads that same path back.
 */
#include "entry_group_fixture.h"

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"
#include "support/file_bytes.h"

namespace {
// Handles no message, so the owner is a plain holder of lists and the tests alone decide what they
// contain.
plat::LResult QuietProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }
}  // namespace

void PhonebookDialogTest::SetUp() {
  // The address of a function in this binary serves to find the module that is handed to the
  // add-on as its own.
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&QuietProc)), ProcessAttach, nullptr);
  plat::SetAnsiCodePage("windows-1252");
  owner_ = plat::CreateDialogParam(moduleInstance, IDD_PHONEBOOK_SELECTION, plat::NoWnd, QuietProc, 0);
  ASSERT_NE(owner_, plat::NoWnd);
  plat::ShowWindow(owner_, plat::SW_SHOW);
  phonebookIniPath = windowsDir_.wideFile("TFD.INI");
}

void PhonebookDialogTest::TearDown() { plat::DestroyWindow(owner_); }

void PhonebookDialogTest::UsePhonebook(const std::string& records) {
  path_ = windowsDir_.write("BOOK.TFD", Phonebook(records));
  UsePhonebookPath(path_);
  // Loading must come last: it reads the phonebook made current on the line before.
  ASSERT_EQ(LoadPhonebookList(owner_, IDC_PHONEBOOK_LIST), 1);
}

std::string PhonebookDialogTest::FileBytes() const { return ReadBytes(path_); }

void PhonebookDialogTest::ExpectOneBox(std::u16string_view text, std::u16string_view caption, unsigned icon) const {
  const auto& boxes = plat::TheJournal().messageBoxes;
  // Guards the access to boxes[0]. A fatal assertion leaves this helper only, so the calling test
  // goes on.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, text);
  EXPECT_EQ(boxes[0].caption, caption);
  // The mask keeps the icon bits and drops the button bits, so callers pass just the icon.
  EXPECT_EQ(boxes[0].type & 0xF0u, icon);
}
