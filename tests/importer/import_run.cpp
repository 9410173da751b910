/*
 * Runs the import application in the test's own process and hands back what it left: the commands
 * the caller got, the message boxes in the journal, and the exchange file.
 */
#include "import_run.h"

#include <cstdio>

#include "plat/app/win_app.h"
#include "plat/system.h"
#include "run/import_app.h"
#include "support/caller_dialog.h"
#include "support/file_bytes.h"
#include "support/user_scope.h"

std::vector<int> RunImport(plat::StepUser& user, int callerTemplate, const std::string& exchangePath,
                           plat::Wnd* callerWnd) {
  UserScope scope(user);
  CallerDialog caller(callerTemplate);
  if (callerWnd) *callerWnd = caller.wnd();
  CImportApp app;
  std::string program = "plovimp", path = exchangePath;
  char* argv[] = {program.data(), path.data()};
  plat::RunApp(app, 2, argv);
  // The log is read after this, so that messages still queued when the application ends can reach
  // the caller.
  plat::PumpMessages();
  return caller.log().commands;
}

std::vector<std::u16string> MessageBoxTexts() {
  std::vector<std::u16string> texts;
  for (const auto& box : plat::TheJournal().messageBoxes) texts.push_back(box.text);
  return texts;
}

std::optional<std::string> TakeFile(const std::string& path) {
  std::optional<std::string> bytes = ReadBytesIfAny(path);
  std::remove(path.c_str());
  return bytes;
}
