// Phonebook files as byte fixtures in a scratch Windows directory, and a
// window holding the lists the store fills.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"
#include "plat/types.h"

// "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" followed by the records.
std::string Phonebook(const std::string& records = "");
// An individual record; fields 3 onward as given, or empty company to
// F-code password with send mode "0", print "0", no destinations, G3 auto.
std::string EntryRecord(const std::string& name, const std::string& number,
                        const std::string& rest = std::string(4, '\3') + "0\3" "0\3" "\3" "0\3" "0\3" "\3\3\3\3");
std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members);

std::string ReadBytes(const std::u16string& path);
void WriteBytes(const std::u16string& path, const std::string& bytes);

// The hidden window the store works on: template 600 of the add-on (list 605
// unsorted, 601 sorted, duplicate list 1023).
constexpr int SortedList = 601;
constexpr int OrderedList = 605;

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

  std::string directory_;
  plat::Wnd window_ = plat::NoWnd;
  plat::StepUser user_;
};
