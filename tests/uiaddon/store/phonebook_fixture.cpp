/*
 * Sets up the process-wide state the store works with, namely code page, add-on module, ini path
 * and current phonebook, and points its files into a scratch directory. Tests then read results
 * back from the window's lists and the journal of message boxes. Two small pipe helpers let a test
 * and its child process wait for one another.
 */
#include "phonebook_fixture.h"

#include <poll.h>
#include <unistd.h>

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {
plat::LResult QuietProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }
}  // namespace

bool Await(int fd) {
  pollfd wait{fd, POLLIN, 0};
  char byte = 0;
  // False after a timeout, and also when the other end is closed, as read then returns 0.
  return poll(&wait, 1, 10000) == 1 && read(fd, &byte, 1) == 1;
}

void Signal(int fd) {
  const char byte = 1;
  EXPECT_EQ(write(fd, &byte, 1), 1);
}

void PhonebookTest::SetUp() {
  plat::SetAnsiCodePage("windows-1252");
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&QuietProc)), ProcessAttach, nullptr);
  window_ = plat::CreateDialogParam(moduleInstance, IDD_PHONEBOOK_SELECTION, plat::NoWnd, QuietProc, 0);
  ASSERT_NE(window_, plat::NoWnd);
  phonebookIniPath = PathOf("TFD.INI");
}

void PhonebookTest::TearDown() {
  plat::DestroyWindow(window_);
  // Both are globals that tests change; left alone, they would carry over into the next test.
  beforePhonebookReplace = nullptr;
  phonebookLockWaitMs = PhonebookLockWaitMs;
}

std::u16string PhonebookTest::PathOf(const std::string& name) const { return windowsDir_.wideFile(name); }

std::u16string PhonebookTest::UsePhonebook(const std::string& name, const std::string& bytes) {
  const std::u16string path = PathOf(name);
  WriteBytes(path, bytes);
  UsePhonebookPath(path);
  return path;
}

std::vector<std::u16string> PhonebookTest::Items(int listId) const { return plat::inspect::Items(window_, listId); }

const std::vector<plat::MessageBoxRecord>& PhonebookTest::Boxes() const { return plat::TheJournal().messageBoxes; }
