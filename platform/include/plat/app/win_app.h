// The application object of a dialog-based program: the start-up routine is
// the one override, and a program that has shown its dialogs returns false
// from it so that it ends without a message loop.
#pragma once
#include <cstdint>
#include <string>

#include "plat/export.h"
#include "plat/shell.h"
#include "plat/types.h"

namespace plat {

class PLAT_API WinApp {
 public:
  WinApp();
  virtual ~WinApp();
  WinApp(const WinApp&) = delete;
  WinApp& operator=(const WinApp&) = delete;

  // The program's run. True asks for a message loop (RunApp then delivers
  // what is queued), false ends the program at once.
  virtual bool InitInstance() = 0;

  // Everything after the program's name on its command line: the arguments
  // joined by single blanks; empty without arguments.
  const std::u16string& CommandTail() const { return commandTail_; }
  void SetCommandTail(std::u16string tail) { commandTail_ = std::move(tail); }

  // The module whose dialog templates and strings the program uses: the
  // program's own unless set.
  Instance ResourceInstance() const { return instance_; }
  void SetResourceInstance(Instance instance) { instance_ = instance; }

  // The help file of the program (a full path); WinHelp opens it, owned by
  // the active window of the process.
  const std::u16string& HelpFile() const { return helpFile_; }
  void SetHelpFile(std::u16string path) { helpFile_ = std::move(path); }
  bool WinHelp(std::uintptr_t data, unsigned command = HELP_CONTEXT) const;

 private:
  std::u16string commandTail_;
  std::u16string helpFile_;
  Instance instance_;
};

// The application object of the process while RunApp runs it; null otherwise.
PLAT_API WinApp* CurrentApp();

// The program's main(): sets the command tail from argv[1..], makes the
// application current, calls InitInstance and returns 0.
PLAT_API int RunApp(WinApp& app, int argc, char** argv);

}  // namespace plat
