// The UI add-on's dialogs on the screen, for a test: the add-on started in
// this process over a scratch Windows directory, the printer's settings
// given, the journal clear and the person at the screen answering.
#pragma once
#include <gtest/gtest.h>

#include "dialog_support/recipient_list_state.h"
#include "frame/addon_entry.h"
#include "host_records.h"
#include "person.h"
#include "plat/agent.h"
#include "plat/screen.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "support/scratch_folder.h"

namespace screen_test {

class AddOnOnTheScreen : public WindowsDirTest {
 protected:
  void SetUp() override {
    DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&DialogWindow)), ProcessAttach, nullptr);
    hostPrinterSettings = &printer_;
    plat::TheJournal().clear();
    screen_ = plat::ScreenUser();
    ASSERT_NE(screen_, nullptr) << "the screen library does not open the display";
    plat::SetUserAgent(screen_);
  }
  void TearDown() override {
    plat::SetUserAgent(nullptr);
    hostPrinterSettings = nullptr;
  }

  HostPrinterSettings printer_{};
  plat::UserAgent* screen_ = nullptr;
};

}  // namespace screen_test
