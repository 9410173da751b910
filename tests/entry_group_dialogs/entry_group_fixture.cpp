/*
 * Gives the phonebook dialog tests a scratch directory, a scripted user and an owner window, and
 * writes phonebook files in their raw record format. A test calls UsePhonebook with records built
 * by the two functions here, drives a dialog, then compares FileBytes or the one message box.
 */
#include "entry_group_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "store/phonebook_store.h"

namespace {
plat::LResult QuietProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }
}  // namespace

std::string EntryRecord(const std::string& name, const std::string& number) {
  // Fifteen fields, each ended by \3: name, number, then empty ones and zeros. The literals are
  // split because "\3" directly before a 0 would be read as the octal escape \30.
  return "\1" + name + "\3" + number + "\3" + std::string(4, '\3') + "0\3" "0\3" "\3" "0\3" "0\3" "\3\3\3\3" "\4";
}

// Group G with member A, number 1, becomes \2 G \3 A \3 1 \3 \4.
std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
  std::string record = "\2" + name + "\3";
  for (const auto& [memberName, memberNumber] : members) record += memberName + "\3" + memberNumber + "\3";
  return record + "\4";
}

void PhonebookDialogTest::SetUp() {
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&QuietProc)), ProcessAttach, nullptr);
  std::string scratch = (std::filesystem::temp_directory_path() / "phonebook-dialogs-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so the path is kept only afterwards.
  ASSERT_NE(mkdtemp(scratch.data()), nullptr);
  directory_ = scratch;
  plat::SetSetting("PLOV_WINDIR", directory_);
  plat::SetAnsiCodePage("windows-1252");
  plat::SetUserAgent(&user_);
  plat::TheJournal().clear();
  owner_ = plat::CreateDialogParam(moduleInstance, 600, plat::NoWnd, QuietProc, 0);
  ASSERT_NE(owner_, plat::NoWnd);
  plat::ShowWindow(owner_, plat::SW_SHOW);
  phonebookIniPath = plat::FromUtf8(directory_ + "/TFD.INI");
}

void PhonebookDialogTest::TearDown() {
  EXPECT_TRUE(user_.failures().empty()) << user_.failures().front();
  EXPECT_TRUE(user_.finished());
  plat::DestroyWindow(owner_);
  plat::SetUserAgent(nullptr);
  plat::ClearSetting("PLOV_WINDIR");
  std::filesystem::remove_all(directory_);
}

void PhonebookDialogTest::UsePhonebook(const std::string& records) {
  path_ = plat::FromUtf8(directory_ + "/BOOK.TFD");
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(plat::ToUtf8(path_), std::ios::binary) << "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" << records;
  UsePhonebookPath(path_);
  ASSERT_EQ(LoadPhonebookList(owner_, 601), 1);
}

std::string PhonebookDialogTest::FileBytes() const {
  std::ifstream in(plat::ToUtf8(path_), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void PhonebookDialogTest::ExpectOneBox(std::u16string_view text, std::u16string_view caption, unsigned icon) const {
  const auto& boxes = plat::TheJournal().messageBoxes;
  // Stops here on a wrong count, before boxes[0] is read.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, text);
  EXPECT_EQ(boxes[0].caption, caption);
  EXPECT_EQ(boxes[0].type & 0xF0u, icon);
}
