// A scratch Windows directory whose DEFAULT.TFD is the phonebook the dialog
// opens, and a user who drives it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"

std::string EntryRecord(const std::string& name, const std::string& number);
std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members);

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

  std::string directory_;
  std::u16string book_;
  plat::StepUser user_;
};
