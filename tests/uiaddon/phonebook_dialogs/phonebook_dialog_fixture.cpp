/*
 * Prepares the add-on and the globals for tests of the phonebook dialog and runs that dialog
 * without an owner. A test writes the book and queues its steps before RunDialog, which blocks
 * until the steps have closed the dialog.
 */
#include "phonebook_dialog_fixture.h"

#include "dialog_support/recipient_list_state.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_file.h"
#include "support/file_bytes.h"

void PhonebookWindowTest::SetUp() {
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&EntryRecord)), ProcessAttach, nullptr);
  plat::SetAnsiCodePage("windows-1252");
  book_ = Path("DEFAULT.TFD");
  // The working list is global and would otherwise carry recipients over from the previous test.
  workingList.count = 0;
}

void PhonebookWindowTest::TearDown() {
  // A test may point this at an array inside its own object, which is about to be destroyed.
  workingInfo = nullptr;
  // Undoes a shorter wait that a test may have set.
  phonebookLockWaitMs = PhonebookLockWaitMs;
}

std::u16string PhonebookWindowTest::Path(const std::string& name) const { return windowsDir_.wideFile(name); }

void PhonebookWindowTest::WriteBook(const std::string& records) const { WriteBytes(book_, Phonebook(records)); }

std::string PhonebookWindowTest::FileBytes(const std::u16string& path) const { return ReadBytes(path); }

long PhonebookWindowTest::RunDialog(int templateId) {
  return static_cast<long>(plat::DialogBoxParam(moduleInstance, templateId, plat::NoWnd, PhonebookDlgProc, 0));
}
