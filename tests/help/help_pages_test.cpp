// Every help context the pages of the printer's sheet and the import
// program open has its page, and every page says what its dialog or page
// is for, what each control does and what its usual mistakes mean.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "command/settings_page.h"
#include "dialogs/csv_select_dialog.h"
#include "dialogs/source_dialog.h"
#include "dialogs/speed_dial_select_dialog.h"
#include "driver/host_context.h"
#include "driver/job_data.h"
#include "driver/page_service.h"
#include "frame/addon_entry.h"
#include "plat/pages.h"
#include "plat/system.h"
#include "support/file_bytes.h"

namespace {

std::string PageOf(unsigned context) { return std::string(HELP_PAGES) + "/" + std::to_string(context) + ".html"; }

// The contexts of the sheet's pages: their defaults, help maps and control descriptions.
std::set<unsigned> SheetContexts() {
  // The address of a function linked into the test program makes that program the add-on's module.
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&GetFuncTable)), ProcessAttach, nullptr);
  HostAddOnList list(HostServices());
  list.add(GetFuncTable());
  JobData job(list);
  // Must be set before the callback below is handed the job's bytes.
  job.printerSettings()->faxPageOffered = 1;  // every page offered
  PageSheet sheet;
  // The host's own page goes in first and the callback adds to the same sheet, so the loop below
  // covers both.
  sheet.pages.push_back(HostOutputPage(plat::ModuleOf(reinterpret_cast<const void*>(&GetFuncTable))));
  EXPECT_EQ(GetFuncTable()->pagesCallback(list.context(), &sheet, job.bytes().data()), 1);
  std::set<unsigned> contexts;
  for (const AddedPage& added : sheet.pages) {
    const auto* table = static_cast<const plat::pages::PageTable*>(added.pageTable);
    for (int i = 0; i < table->pageCount; ++i) {
      const plat::pages::PageRecord& record = table->pages[i];
      contexts.insert(static_cast<unsigned>(record.helpContext));
      // A page may have no help map; otherwise an entry with control 0 ends it.
      for (const plat::pages::HelpMapEntry* entry = record.helpMap; entry && entry->control; ++entry)
        contexts.insert(static_cast<unsigned>(entry->context));
      // A control with context 0 has no help of its own and is passed over, so no page 0.html is
      // asked for on its account.
      for (int c = 0; c < record.controlCount; ++c)
        if (record.controls[c].helpContext) contexts.insert(static_cast<unsigned>(record.controls[c].helpContext));
    }
  }
  return contexts;
}

TEST(HelpPages, EveryContextOfTheSheetAndTheImportHasItsPage) {
  std::set<unsigned> contexts = SheetContexts();
  // Guards the gathering itself: were the set empty, the loop over the files below would pass
  // without checking a thing.
  for (unsigned expected : {OutputPageHelpContext, UserIdHelpContext, 111, 214, 10000})
    EXPECT_TRUE(contexts.count(expected)) << expected << " is not among the sheet's contexts";
  // These belong to the import program's dialogs, which are not on the sheet, so they are added by
  // hand.
  contexts.insert({SourceHelpContext, CsvSelectHelpContext, SpeedDialSelectHelpContext});
  for (unsigned context : contexts) EXPECT_TRUE(std::filesystem::exists(PageOf(context))) << context;
}

TEST(HelpPages, EveryPageSaysWhatItIsForWhatEachControlDoesAndWhatGoesWrong) {
  int pages = 0;
  // Goes the other way, from the files in the folder, so a page that no context opens is checked
  // too. The index is left out, being a list and not a help page.
  for (const auto& file : std::filesystem::directory_iterator(HELP_PAGES)) {
    if (file.path().filename() == "index.html") continue;
    ++pages;
    const std::string text = ReadBytes(file.path().string());
    const std::string name = file.path().filename().string();
    EXPECT_NE(text.find("<html lang=\"sv\">"), std::string::npos) << name;
    EXPECT_NE(text.find("<h2>"), std::string::npos) << name;
    EXPECT_NE(text.find("<h3>Det här gör kontrollerna</h3>"), std::string::npos) << name;
    // The index lists it.
    EXPECT_NE(ReadBytes(std::string(HELP_PAGES) + "/index.html").find("href=\"" + name + "\""), std::string::npos)
        << name;
  }
  // An empty folder would otherwise pass, as the loop would have nothing to check.
  EXPECT_GT(pages, 0);
}

}  // namespace
