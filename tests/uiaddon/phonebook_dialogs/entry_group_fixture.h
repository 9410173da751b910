// A scratch Windows directory with a current phonebook, and the owner the
// dialogs are opened from: template 600, whose lists 601 (sorted) and 605
// hold the phonebook's display lines.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"
#include "plat/types.h"
#include "support/phonebook_records.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

class PhonebookDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the magic and the records as the current phonebook and lists
  // them in the owner's list 601.
  void UsePhonebook(const std::string& records);
  std::string FileBytes() const;
  std::vector<std::u16string> Items(int listId) const { return plat::inspect::Items(owner_, listId); }
  // Checks the only message box shown so far.
  void ExpectOneBox(std::u16string_view text, std::u16string_view caption, unsigned icon) const;

  ScratchWindowsDir windowsDir_;
  std::u16string path_;
  plat::Wnd owner_ = plat::NoWnd;
  plat::StepUser user_;
  UserScope userScope_{user_};
};
