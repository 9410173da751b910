/*
 * Builds phonebook files byte by byte and gives each test a scratch Windows directory, a scripted
 * user and a window with lists. Tests compose the bytes with Phonebook, EntryRecord and
 * GroupRecord, hand them to UsePhonebook, and read the results with Items and Boxes. SetUp
 * installs the user and the directory for the whole process; TearDown checks that the script was
 * used up before it takes both away.
 */
#include "phonebook_fixture.h"

#include <stdlib.h>
#include <unistd.h>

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

std::string Phonebook(const std::string& records) {
  return std::string("LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n") + records;
}

// Byte 1 opens an entry, 3 ends a field and 4 closes the record. Anna with number 08-1 and an
// empty rest gives \1 Anna \3 08-1 \3 \4, without the spaces; a rest that is given brings its own
// separators.
std::string EntryRecord(const std::string& name, const std::string& number, const std::string& rest) {
  return "\1" + name + "\3" + number + "\3" + rest + "\4";
}

std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
  std::string record = "\2" + name + "\3";
  for (const auto& [memberName, memberNumber] : members) record += memberName + "\3" + memberNumber + "\3";
  return record + "\4";
}

std::string ReadBytes(const std::u16string& path) {
  std::ifstream in(plat::ToUtf8(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::u16string& path, const std::string& bytes) {
  std::ofstream out(plat::ToUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PhonebookTest::SetUp() {
  char scratch[] = "/tmp/phonebook-test-XXXXXX";
  ASSERT_NE(mkdtemp(scratch), nullptr);
  directory_ = scratch;
  plat::SetSetting("PLOV_WINDIR", directory_);
  plat::SetAnsiCodePage("windows-1252");
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&QuietProc)), ProcessAttach, nullptr);
  plat::SetUserAgent(&user_);
  plat::TheJournal().clear();
  window_ = plat::CreateDialogParam(moduleInstance, 600, plat::NoWnd, QuietProc, 0);
  ASSERT_NE(window_, plat::NoWnd);
  phonebookIniPath = PathOf("TFD.INI");
}

void PhonebookTest::TearDown() {
  // The part after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(user_.failures().empty()) << user_.failures().front();
  EXPECT_TRUE(user_.finished());
  plat::DestroyWindow(window_);
  plat::SetUserAgent(nullptr);
  plat::ClearSetting("PLOV_WINDIR");
  // This global outlives the fixture, so a value set by one test would carry over into the next.
  beforePhonebookReplace = nullptr;
  std::filesystem::remove_all(directory_);
}

std::u16string PhonebookTest::PathOf(const std::string& name) const {
  return plat::FromUtf8(directory_ + "/" + name);
}

std::u16string PhonebookTest::UsePhonebook(const std::string& name, const std::string& bytes) {
  const std::u16string path = PathOf(name);
  WriteBytes(path, bytes);
  UsePhonebookPath(path);
  return path;
}

std::vector<std::u16string> PhonebookTest::Items(int listId) const {
  return plat::inspect::Items(window_, listId);
}

const std::vector<plat::MessageBoxRecord>& PhonebookTest::Boxes() const {
  return plat::TheJournal().messageBoxes;
}
