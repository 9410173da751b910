// What the dialog tests share: the add-on's resources loaded from the test
// program, owner windows for the dialogs, and recipients to edit.
#pragma once
#include <string_view>

#include "fax_records.h"
#include "plat/agent.h"
#include "plat/types.h"

constexpr int RecipientOwner = 950;   // holds list 1008, as the recipient dialog does
constexpr int PhonebookOwner = 951;

// Makes the test program the add-on's module and clears the journal.
class DialogTest {
 protected:
  DialogTest();
  ~DialogTest();
  plat::StepUser user;
};

// A modeless owner window built from one of the templates above.
class OwnerWindow {
 public:
  explicit OwnerWindow(int templateId);
  ~OwnerWindow();
  plat::Wnd wnd() const { return wnd_; }

 private:
  plat::Wnd wnd_;
};

FaxRecipient MakeRecipient(std::string_view name, std::string_view number, bool speedDial = false);
