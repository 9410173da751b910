// A scratch Windows directory for phonebook files, and a window holding the
// lists the store fills.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"
#include "plat/types.h"
#include "resources/plovui_ids.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

// One byte through a pipe between test processes; Await gives up after ten
// seconds.
bool Await(int fd);
void Signal(int fd);

// The hidden window the store works on: template 600 of the add-on (list 605
// unsorted, 601 sorted, duplicate list 1023).
constexpr int SortedList = IDC_PHONEBOOK_LIST;
constexpr int OrderedList = IDC_SELECTED_LIST;

class PhonebookTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A path in the scratch Windows directory.
  std::u16string PathOf(const std::string& name) const;
  // Writes the bytes to name and makes it the current phonebook (state only).
  std::u16string UsePhonebook(const std::string& name, const std::string& bytes);
  std::vector<std::u16string> Items(int listId) const;
  const std::vector<plat::MessageBoxRecord>& Boxes() const;

  ScratchWindowsDir windowsDir_;
  plat::Wnd window_ = plat::NoWnd;
  plat::StepUser user_;
  UserScope userScope_{user_};
};
