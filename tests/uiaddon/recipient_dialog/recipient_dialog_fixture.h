// Runs the recipient dialog headless in a Windows directory of its own.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "host_records.h"
#include "plat/agent.h"
#include "plat/types.h"
#include "support/scratch_folder.h"

class RecipientDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs the recipient dialog with the user's steps; returns the dialog's result.
  plat::LResult Run(plat::StepUser& user);

  ScratchWindowsDir windowsDir;
  HostPrinterSettings printer{};
};

// Types one recipient and clicks "&Till->".
void AddTyped(plat::Wnd dialog, std::u16string_view name, std::u16string_view number);
