// A dialog of the test process that plays the one starting the import: it
// notes when it is disabled and enabled and which commands it receives.
#pragma once
#include <vector>

#include "plat/types.h"
#include "support/caller_dialog_ids.h"

constexpr int RecipientCallerTemplate = IDD_RECIPIENT_CALLER;  // has the recipient list
constexpr int PhonebookCallerTemplate = IDD_PHONEBOOK_CALLER;  // has not

struct CallerLog {
  std::vector<int> enables;   // WM_ENABLE: 1 enabled, 0 disabled, in order
  std::vector<int> commands;  // WM_COMMAND ids IDM_IMPORT_NAME_NUMBER and IDM_IMPORT_WHOLE_ENTRIES
};

// Modeless, shown and made the foreground window.
class CallerDialog {
 public:
  explicit CallerDialog(int templateId);
  ~CallerDialog();
  plat::Wnd wnd() const { return wnd_; }
  const CallerLog& log() const { return log_; }

 private:
  plat::Wnd wnd_;
  CallerLog log_;
};

// Modal: the user agent's steps for the template start the program and wait
// for it; the dialog ends with the first result command it receives and
// returns it (-1 when none came).
int RunModalCaller(int templateId, CallerLog& log);
