// The candidate list's texts as the selection dialog fills it: whichever
// way a text reaches the list (as it is, converted to one byte a character,
// or in UTF-16), it reads back as the code page turns the candidate's
// display text into UTF-16.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/candidate_texts.h"
#include "plat/app/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "records/candidate_records.h"
#include "resources/plovimp_ids.h"

namespace {

const plat::ControlTemplate listControl{
    plat::ControlKind::ListBox, IDC_CANDIDATE_LIST, u"", plat::WS_VISIBLE | plat::LBS_EXTENDEDSEL, 0, 0, 100, 100};
const plat::DialogTemplate listDialog{1,   u"CSV-import", u"MS Shell Dlg", 8, plat::WS_POPUP, 0, 0,
                                      200, 200,           &listControl,    1};
const plat::ResourceTable listResources{&listDialog, 1, nullptr, 0, nullptr, 0};

class CandidateTextsTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::SetAnsiCodePage(GetParam())); }
  void TearDown() override { plat::SetAnsiCodePage("WINDOWS-1252"); }
};

TEST_P(CandidateTextsTest, ListTextsAreTheDisplayTextsInUtf16) {
  // ASCII, bytes that are their own characters in some pages only, bytes
  // beyond U+00FF in some (0x80, 0x8A), a byte no page defines alike (0x81).
  const std::vector<std::pair<std::string, std::string>> parts = {{"Anna", "08-1"},
                                                                  {"\xC5sa \xD6"
                                                                   "berg",
                                                                   "070"},
                                                                  {"\x80uro \x8A", "1"},
                                                                  {"\x81", "2"},
                                                                  {"", "3"},
                                                                  {"Bo [x]", ""},
                                                                  {"\xA5\xE9", "4"},
                                                                  {"Mixed \xC5 \x80", "5"}};
  CandidateRecords records;
  for (const auto& [name, number] : parts) records.add(name, number);
  const plat::Instance self = plat::ModuleOf(&listResources);
  plat::RegisterResources(self, &listResources);
  const plat::Wnd dialog = plat::CreateDialogParam(self, 1, plat::NoWnd, nullptr, 0);
  plat::UnregisterResources(self, &listResources);
  ASSERT_NE(dialog, plat::NoWnd);
  plat::ListBox list;
  list.Attach(plat::GetDlgItem(dialog, IDC_CANDIDATE_LIST));
  EXPECT_EQ(list.AddItems(CandidateTexts(records, records.size())), static_cast<int>(parts.size()));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::u16string expected = plat::AnsiToWide(records.displayText(i));
    EXPECT_EQ(list.GetText(static_cast<int>(i)), expected) << i;
    EXPECT_EQ(list.FindStringExact(-1, expected), static_cast<int>(i)) << i;
    EXPECT_EQ(list.GetItemData(static_cast<int>(i)), static_cast<plat::LParam>(i));
  }
  plat::DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(CodePages, CandidateTextsTest,
                         testing::Values("WINDOWS-1252", "WINDOWS-1250", "CP437", "CP932"));

}  // namespace
