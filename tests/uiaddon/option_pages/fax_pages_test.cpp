// The add-on's pages shown by the reference host's sheet: what the fax
// options page shows, marks and keeps, and the page tables' layout.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "driver/job_data.h"
#include "driver/page_service.h"
#include "frame/addon_entry.h"
#include "option_pages/fax_pages.h"
#include "plat/agent.h"
#include "plat/system.h"
#include "resources/plovui_ids.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

namespace {

using plat::pages::SheetTemplateId;

class FaxPages : public ::testing::Test {
 protected:
  // The comma expression adds both function tables before the list is handed to the job, so the
  // job data is built for the foreign add-on as well as this one. The list has to be declared
  // before the job for this to work.
  FaxPages() : list(HostServices()), job((list.add(ForeignAddOnTable()), list.add(GetFuncTable()), list)) {
    // The address of a function inside the module is enough to find the module's handle. The
    // attach call comes before a page is asked for.
    DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&AddOnPageProc)), ProcessAttach, nullptr);
    job.printerSettings()->faxPageOffered = 1;
    job.faxDocSettings()->outputMode = OutputModeFax;
  }

  // The document sheet with the pages the add-on adds.
  plat::LResult show() {
    PageSheet sheet;
    EXPECT_EQ(AddOnPagesCallback(list.context(), &sheet, job.bytes().data()), 1);
    const plat::LResult result =
        ShowPageSheet(plat::NoWnd, sheet, plat::pages::DocumentSheet, list.context(), job.bytes());
    EXPECT_TRUE(user.failures().empty());
    return result;
  }
  FaxDocSettings& kept() { return *job.faxDocSettings(); }

  HostAddOnList list;
  JobData job;
  plat::StepUser user;
  UserScope scope{user};
};

// Looks the page up at each call, since it changes with the selected tab. The options are controls
// of the page, while OK, Cancel, Apply and Help belong to the sheet.
plat::Wnd page(plat::Wnd sheet) { return plat::pages::CurrentPage(sheet); }
bool applyEnabled(plat::Wnd sheet) { return plat::inspect::Enabled(sheet, plat::pages::ApplyButton); }

TEST_F(FaxPages, WithoutTheFaxModeEveryControlIsDisabledButShowsItsValue) {
  job.faxDocSettings()->outputMode = 0;
  kept().resolution = 2;
  kept().report = 0;
  kept().header = 0;
  user.onDialog(SheetTemplateId, [](plat::Wnd s) {
    for (int id : {IDC_RESOLUTION_GROUP, IDC_RESOLUTION_NORMAL, IDC_RESOLUTION_FINE, IDC_RESOLUTION_SUPERFINE,
                   IDC_RESOLUTION_ULTRAFINE, IDC_REPORT_GROUP, IDC_REPORT_ALWAYS, IDC_REPORT_ON_ERROR, IDC_REPORT_NONE,
                   IDC_SEND_HEADER, IDC_RESTORE_DEFAULTS, IDC_PHONEBOOK}) {
      EXPECT_FALSE(plat::inspect::Enabled(page(s), id)) << id;
    }
    EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_RESOLUTION_SUPERFINE));
    EXPECT_FALSE(plat::inspect::Checked(page(s), IDC_RESOLUTION_FINE));
    EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_REPORT_ALWAYS));
    EXPECT_FALSE(plat::inspect::Checked(page(s), IDC_SEND_HEADER));
    plat::user::Click(s, plat::IDCANCEL);
  });
  EXPECT_EQ(show(), plat::IDCANCEL);
}

TEST_F(FaxPages, OnlyARealChangeMarksThePageAndOkKeepsIt) {
  user.onDialog(SheetTemplateId,
                [](plat::Wnd s) {
                  EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_RESOLUTION_FINE));
                  EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_REPORT_ON_ERROR));
                  EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_SEND_HEADER));
                  plat::user::Click(page(s), IDC_RESOLUTION_FINE);
                  plat::user::Click(page(s), IDC_REPORT_ON_ERROR);
                  plat::user::Click(page(s), IDC_SEND_HEADER);
                  plat::user::Click(page(s), IDC_SEND_HEADER);
                  EXPECT_TRUE(applyEnabled(s));  // the header went off and on again
                })
      .onDialog(SheetTemplateId, [](plat::Wnd s) {
        plat::user::Click(s, plat::pages::ApplyButton);
        plat::user::Click(page(s), IDC_RESOLUTION_FINE);
        plat::user::Click(page(s), IDC_REPORT_ON_ERROR);
        EXPECT_FALSE(applyEnabled(s));
        plat::user::Click(page(s), IDC_RESOLUTION_ULTRAFINE);
        plat::user::Click(page(s), IDC_REPORT_NONE);
        EXPECT_TRUE(applyEnabled(s));
        plat::user::Click(s, plat::IDOK);
      });
  EXPECT_EQ(show(), plat::IDOK);
  EXPECT_EQ(kept().resolution, 3);
  EXPECT_EQ(kept().report, 2);
  EXPECT_EQ(kept().header, 1);
}

TEST_F(FaxPages, CancelDiscardsTheChanges) {
  user.onDialog(SheetTemplateId, [](plat::Wnd s) {
    plat::user::Click(page(s), IDC_RESOLUTION_NORMAL);
    plat::user::Click(s, plat::IDCANCEL);
  });
  EXPECT_EQ(show(), plat::IDCANCEL);
  EXPECT_EQ(kept().resolution, 1);
}

TEST_F(FaxPages, RestoreDefaultsMarksThePageEvenWhenNothingDiffers) {
  std::strcpy(kept().userId, "anna");
  user.onDialog(SheetTemplateId,
                [](plat::Wnd s) {
                  plat::user::Click(page(s), IDC_RESTORE_DEFAULTS);
                  EXPECT_TRUE(applyEnabled(s));
                  plat::user::Click(s, plat::pages::ApplyButton);
                })
      .onDialog(SheetTemplateId, [](plat::Wnd s) {
        plat::user::Click(page(s), IDC_RESOLUTION_SUPERFINE);
        plat::user::Click(page(s), IDC_REPORT_ALWAYS);
        plat::user::Click(page(s), IDC_SEND_HEADER);
        plat::user::Click(page(s), IDC_RESTORE_DEFAULTS);
        EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_RESOLUTION_FINE));
        EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_REPORT_ON_ERROR));
        EXPECT_TRUE(plat::inspect::Checked(page(s), IDC_SEND_HEADER));
        plat::user::Click(s, plat::IDOK);
      });
  EXPECT_EQ(show(), plat::IDOK);
  EXPECT_EQ(kept().resolution, 1);
  EXPECT_EQ(kept().report, 1);
  EXPECT_EQ(kept().header, 1);
  EXPECT_EQ(kept().outputMode, OutputModeFax);
  EXPECT_STREQ(kept().userId, "anna");
}

TEST_F(FaxPages, HelpFollowsTheHelpMapOfThePageShown) {
  user.onDialog(SheetTemplateId,
                [](plat::Wnd s) {
                  plat::SetFocus(plat::GetDlgItem(page(s), IDC_REPORT_ON_ERROR));
                  plat::user::PressDialogKey(page(s), plat::VK_F1);
                  plat::user::Click(s, plat::pages::HelpButton);
                  EXPECT_TRUE(plat::pages::SelectPage(s, 1));
                  plat::user::PressDialogKey(page(s), plat::VK_F1);
                })
      .onDialog(SheetTemplateId, [](plat::Wnd s) { plat::user::Click(s, plat::IDCANCEL); });
  EXPECT_EQ(show(), plat::IDCANCEL);
  std::vector<std::uintptr_t> contexts;
  for (const auto& help : plat::TheJournal().help) contexts.push_back(help.data);
  EXPECT_EQ(contexts, (std::vector<std::uintptr_t>{213, 111, 10000}));
}

// F1 in a control of the page opens the help map's context for it.
TEST_F(FaxPages, F1InAControlOpensItsContextOfTheHelpMap) {
  user.onDialog(SheetTemplateId, [](plat::Wnd s) { plat::user::PressKey(page(s), IDC_REPORT_ON_ERROR, plat::VK_F1); })
      .onDialog(SheetTemplateId, [](plat::Wnd s) { plat::user::Click(s, plat::IDCANCEL); });
  EXPECT_EQ(show(), plat::IDCANCEL);
  ASSERT_EQ(plat::TheJournal().help.size(), 1u);
  EXPECT_EQ(plat::TheJournal().help[0].data, 213u);
}

TEST_F(FaxPages, FaxbokOpensThePhonebookOverThePage) {
  ScratchWindowsDir windows;
  plat::Wnd faxPage = plat::NoWnd, owner = plat::NoWnd;
  user.onDialog(SheetTemplateId,
                [&](plat::Wnd s) {
                  faxPage = page(s);
                  plat::user::Click(faxPage, IDC_PHONEBOOK);
                })
      .onDialog(IDD_PHONEBOOK,
                [&](plat::Wnd d) {
                  owner = plat::GetOwner(d);
                  plat::EndDialog(d, 0);
                })
      .onDialog(SheetTemplateId, [](plat::Wnd s) { plat::user::Click(s, plat::IDCANCEL); });
  EXPECT_EQ(show(), plat::IDCANCEL);
  EXPECT_EQ(owner, faxPage);
}

TEST_F(FaxPages, WithoutTheFaxFunctionOnlyTheAboutPagesAreAdded) {
  job.printerSettings()->faxPageOffered = 0;
  PageSheet sheet;
  EXPECT_EQ(AddOnPagesCallback(list.context(), &sheet, job.bytes().data()), 1);
  ASSERT_EQ(sheet.pages.size(), 1u);
  EXPECT_EQ(sheet.pages[0].pageTable, &AboutOnlyPageTable);
  EXPECT_EQ(sheet.pages[0].proc, &AddOnPageProc);

  int width = 0;
  user.onDialog(SheetTemplateId, [&](plat::Wnd s) {
    width = plat::GetClientRect(page(s)).width();
    EXPECT_FALSE(plat::pages::SelectPage(s, 1));
    plat::user::Click(s, plat::IDOK);
  });
  EXPECT_EQ(ShowPageSheet(plat::NoWnd, sheet, plat::pages::DocumentSheet, list.context(), job.bytes()), plat::IDOK);
  EXPECT_TRUE(user.failures().empty());
  ASSERT_EQ(plat::TheJournal().drawings.size(), 1u);
  const plat::DrawRecord& picture = plat::TheJournal().drawings[0];
  EXPECT_EQ(picture.bitmapId, IDB_ABOUT);
  EXPECT_EQ(picture.source, (plat::Rect{0, 0, 324, 188}));
  const int left = width / 2 - 162;
  EXPECT_EQ(picture.target, (plat::Rect{left, 20, left + 324, 208}));
}

TEST(FaxPageTables, HoldThePagesInOrder) {
  struct Expected {
    const plat::pages::PageTable* table;
    std::vector<std::array<int, 3>> pages;
  };
  constexpr int Fax = IDD_FAX_OPTIONS_PAGE, About = IDD_ABOUT_PAGE;
  for (const Expected& e : {Expected{&FaxPageTable, {{Fax, 3, 111}, {About, 3, 10000}, {About, 1, 10000}}},
                            Expected{&AboutOnlyPageTable, {{About, 3, 10000}, {About, 1, 10000}}}}) {
    ASSERT_EQ(e.table->pageCount, static_cast<int>(e.pages.size()));
    for (std::size_t i = 0; i < e.pages.size(); ++i) {
      const auto& record = e.table->pages[i];
      EXPECT_EQ(record.dialogId, e.pages[i][0]);
      EXPECT_EQ(record.sheetFlags, e.pages[i][1]);
      EXPECT_EQ(record.helpContext, e.pages[i][2]);
      EXPECT_EQ(record.minusOne, -1);
      EXPECT_EQ(record.helpMap, record.dialogId == Fax ? FaxHelpMap : AboutHelpMap);
      EXPECT_EQ(record.controlCount, record.dialogId == Fax ? 12 : 4);
    }
  }
  const auto* faxControls = FaxPageTable.pages[0].controls;
  EXPECT_EQ(faxControls[10].control, IDC_PHONEBOOK);
  EXPECT_EQ(faxControls[10].kind, plat::pages::KindPushButton);
  EXPECT_EQ(faxControls[10].descriptionString, IDS_PHONEBOOK_DESCRIPTION);
  EXPECT_EQ(faxControls[11].descriptionString, IDS_RESTORE_DEFAULTS_DESCRIPTION);
  EXPECT_EQ(faxControls[9].helpContext, 214);
}

#if UINTPTR_MAX == 0xFFFFFFFFu
std::int32_t wordAt(const void* record, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, static_cast<const char*>(record) + offset, 4);
  return value;
}

TEST(FaxPageTables, KeepTheKitsByteLayout) {
  const void* table = &FaxPageTable;
  EXPECT_EQ(wordAt(table, 0), 3);
  EXPECT_EQ(static_cast<std::uintptr_t>(wordAt(table, 4)), reinterpret_cast<std::uintptr_t>(FaxPageTable.pages));
  for (std::size_t offset = 8; offset < 32; offset += 4) EXPECT_EQ(wordAt(table, offset), 0);
  const auto* about = reinterpret_cast<const char*>(FaxPageTable.pages) + 48;  // the second record
  EXPECT_EQ(wordAt(about, 0), IDD_ABOUT_PAGE);
  EXPECT_EQ(wordAt(about, 16), -1);
  EXPECT_EQ(static_cast<std::uintptr_t>(wordAt(about, 20)), reinterpret_cast<std::uintptr_t>(AboutHelpMap));
  EXPECT_EQ(wordAt(about, 24), 4);
  const auto* controls = reinterpret_cast<const char*>(FaxPageTable.pages[0].controls);
  EXPECT_EQ(wordAt(controls + 60 * 11, 4), IDC_RESTORE_DEFAULTS);
}
#endif

}  // namespace
