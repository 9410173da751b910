// The user of plovbook: every message box goes to standard error and is
// answered so that nothing changes by surprise (OK, No, Cancel); file
// dialogs are cancelled.
#pragma once
#include "plat/agent.h"

class ConsoleUser : public plat::UserAgent {
 public:
  bool act(plat::Wnd dialog) override;
  std::optional<int> answer(const plat::MessageBoxRecord& box) override;
  FileAnswer chooseFile(const plat::FileDialogRequest& request) override;
  void unanswered(const std::string& what) override;
};
