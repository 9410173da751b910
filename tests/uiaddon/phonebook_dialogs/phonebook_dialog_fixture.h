// A scratch Windows directory whose DEFAULT.TFD is the phonebook the dialog
// opens, and a user who drives it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"
#include "support/phonebook_records.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

class PhonebookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the magic and the records as DEFAULT.TFD.
  void WriteBook(const std::string& records) const;
  std::string FileBytes(const std::u16string& path) const;
  // Runs template 600 (or 106) on the queued steps; its result.
  long RunDialog(int templateId);
  std::u16string Path(const std::string& name) const;

  ScratchWindowsDir windowsDir_;
  std::u16string book_;
  plat::StepUser user_;
  UserScope userScope_{user_};
};
