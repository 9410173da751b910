/*
 * Builds phonebook files byte by byte and runs the phonebook dialog against them in a temporary
 * directory. SetUp points the PLOV_WINDIR setting at a fresh directory and installs the scripted
 * user. A test then writes a book, queues steps on user_ and calls RunDialog, and TearDown checks
 * that the steps were used up without failures.
 */
#include "phonebook_dialog_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialog_support/recipient_list_state.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"

std::string EntryRecord(const std::string& name, const std::string& number) {
  // The literals are split because \30 would be read as one octal escape; \3 followed by the digit
  // 0 must stay two characters.
  return "\1" + name + "\3" + number + "\3" + std::string(4, '\3') + "0\3" "0\3" "\3" "0\3" "0\3" "\3\3\3\3" "\4";
}

std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
  std::string record = "\2" + name + "\3";
  // Group G with member A, number 1, becomes \2 G \3 A \3 1 \3 \4, without the spaces.
  for (const auto& [memberName, memberNumber] : members) record += memberName + "\3" + memberNumber + "\3";
  return record + "\4";
}

void PhonebookWindowTest::SetUp() {
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&EntryRecord)), ProcessAttach, nullptr);
  std::string scratch = (std::filesystem::temp_directory_path() / "phonebook-window-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so directory_ can be set only after it.
  ASSERT_NE(mkdtemp(scratch.data()), nullptr);
  directory_ = scratch;
  plat::SetSetting("PLOV_WINDIR", directory_);
  plat::SetAnsiCodePage("windows-1252");
  plat::SetUserAgent(&user_);
  plat::TheJournal().clear();
  book_ = Path("DEFAULT.TFD");
  // The list is global and would carry entries over from an earlier test.
  workingList.count = 0;
}

void PhonebookWindowTest::TearDown() {
  EXPECT_TRUE(user_.failures().empty()) << user_.failures().front();
  EXPECT_TRUE(user_.finished());
  // user_ dies with the fixture, so the agent pointer must be cleared first.
  plat::SetUserAgent(nullptr);
  plat::ClearSetting("PLOV_WINDIR");
  workingInfo = nullptr;
  std::filesystem::remove_all(directory_);
}

std::u16string PhonebookWindowTest::Path(const std::string& name) const {
  return plat::FromUtf8(directory_ + "/" + name);
}

void PhonebookWindowTest::WriteBook(const std::string& records) const {
  std::ofstream(plat::ToUtf8(book_), std::ios::binary) << "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" << records;
}

std::string PhonebookWindowTest::FileBytes(const std::u16string& path) const {
  std::ifstream in(plat::ToUtf8(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

long PhonebookWindowTest::RunDialog(int templateId) {
  return static_cast<long>(plat::DialogBoxParam(moduleInstance, templateId, plat::NoWnd, PhonebookDlgProc, 0));
}
