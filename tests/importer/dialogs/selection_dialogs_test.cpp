#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/confirm_dialog.h"
#include "dialogs/csv_select_dialog.h"
#include "dialogs/speed_dial_select_dialog.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "records/import_selection.h"
#include "records/source_type.h"
#include "resources/plovimp_ids.h"
#include "support/user_scope.h"

namespace {

// Dialogs 102 and 118 share these identifiers, apart from Information, which is clicked in 118.
constexpr int Search = IDC_CANDIDATE_SEARCH, Candidates = IDC_CANDIDATE_LIST, Chosen = IDC_CHOSEN_LIST,
              Add = IDC_ADD_CHOSEN, Delete = IDC_DELETE_CHOSEN, Information = IDC_SHOW_SPEED_DIAL_INFO;

std::vector<std::string> Items(const plat::StringList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetAt(i));
  return items;
}

// The end is left out: Range(0, 49) gives the 49 indexes 0 to 48.
std::vector<int> Range(int from, int to) {
  std::vector<int> indexes;
  for (int i = from; i < to; ++i) indexes.push_back(i);
  return indexes;
}

// strcpy does not check lengths, so names and numbers passed here must fit the record's fields.
ShortRecord Candidate(const char* name, const char* number) {
  ShortRecord record{};
  std::strcpy(record.name, name);
  std::strcpy(record.faxNumber, number);
  return record;
}

class SelectionDialogTest : public ::testing::Test {
 protected:
  std::vector<std::u16string> BoxTexts() const {
    std::vector<std::u16string> texts;
    for (const auto& box : plat::TheJournal().messageBoxes) texts.push_back(box.text);
    return texts;
  }
  // Declared before scope, which is built from it and therefore also goes away first.
  plat::StepUser user;
  UserScope scope{user};
  ImportSelection selection;
};

// The number 50 is part of the text, so the tests using it expect CallerRecordLimit to be 50.
const std::u16string LimitWarning =
    u"De markerade mottagarna i listan har uppnått högsta gränsen för inmatning.\n"
    u"Du kan inte importera fler än 50 mottagare.";

TEST_F(SelectionDialogTest, CsvAddStopsAtTheLimit) {
  std::vector<ShortRecord> candidates;
  for (int i = 0; i < 52; ++i) candidates.push_back(Candidate(("M" + std::to_string(100 + i)).c_str(), "1"));
  selection.count = 52;
  selection.limit = CallerRecordLimit;
  user.onDialog(IDD_CSV_SELECT,
                [](plat::Wnd d) {
                  plat::user::Select(d, Candidates, Range(0, 49));
                  plat::user::Click(d, Add);
                  EXPECT_EQ(plat::inspect::Items(d, Chosen).size(), 49u);
                  plat::user::Select(d, Candidates, {49, 50, 51});
                  plat::user::Click(d, Add);
                })
      .answer(plat::IDOK)
      .onDialog(IDD_CSV_SELECT,
                [](plat::Wnd d) {
                  const auto chosen = plat::inspect::Items(d, Chosen);
                  ASSERT_EQ(chosen.size(), 50u);
                  EXPECT_EQ(chosen.back(), u"M149 <1>");
                  plat::user::Click(d, Add);  // full already: the warning at once
                })
      .answer(plat::IDOK)
      .onDialog(IDD_CSV_SELECT, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  CCsvSelectDlg dialog(u"/data/lista.csv", candidates, selection);
  EXPECT_EQ(dialog.DoModal(), plat::IDOK);
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{LimitWarning, LimitWarning}));
  EXPECT_EQ(plat::TheJournal().messageBoxes[0].caption, u"CSV-import");
  EXPECT_EQ(selection.count, 50);
  ASSERT_EQ(selection.chosen.GetCount(), 50);
  EXPECT_EQ(selection.chosen.GetAt(0), "M100 <1>");
}

TEST_F(SelectionDialogTest, CsvPassesOverDuplicatesAndEmptyNumbers) {
  const std::vector<ShortRecord> candidates = {Candidate("Anna", "1"), Candidate("Cecilia", ""), Candidate("Anna", "1"),
                                               Candidate("Bo", "1"), Candidate("B\xF6rje [x]", "2")};
  selection.count = 5;
  user.onDialog(IDD_CSV_SELECT,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Caption(d), u"CSV-import - /data/lista.csv");
                  EXPECT_EQ(plat::inspect::Items(d, Candidates),
                            (std::vector<std::u16string>{u"Anna <1>", u"Cecilia <>", u"Anna <1>", u"Bo <1>",
                                                         u"Börje [x] <2>"}));
                  EXPECT_EQ(plat::inspect::Selection(d, Candidates), std::vector<int>{0});
                  plat::user::Select(d, Candidates, Range(0, 4));
                  plat::user::Click(d, Add);
                  plat::user::DoubleClick(d, Candidates, 2);  // once more: silently passed over
                  EXPECT_EQ(plat::inspect::Items(d, Chosen), (std::vector<std::u16string>{u"Anna <1>", u"Bo <1>"}));
                  plat::user::Type(d, Search, u"bö");
                  EXPECT_EQ(plat::inspect::Selection(d, Candidates), std::vector<int>{4});
                  plat::user::Click(d, Add);
                })
      .onDialog(IDD_CSV_SELECT, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  CCsvSelectDlg dialog(u"/data/lista.csv", candidates, selection);
  EXPECT_EQ(dialog.DoModal(), plat::IDOK);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(selection.count, 3);
  EXPECT_EQ(Items(selection.chosen), (std::vector<std::string>{"Anna <1>", "Bo <1>", "B\xF6rje [x] <2>"}));
}

TEST_F(SelectionDialogTest, DeleteKeyAndDeleteButtonRemoveTheSelectedChosenRecords) {
  std::vector<ShortRecord> candidates;
  for (const char* name : {"A", "B", "C", "D", "E"}) candidates.push_back(Candidate(name, "5"));
  selection.count = 5;
  user.onDialog(IDD_CSV_SELECT,
                [](plat::Wnd d) {
                  plat::user::Select(d, Candidates, Range(0, 5));
                  plat::user::Click(d, Add);
                  plat::user::Select(d, Chosen, {0, 2, 4});
                  plat::user::PressKey(d, Chosen, plat::VK_DELETE);
                  EXPECT_EQ(plat::inspect::Items(d, Chosen), (std::vector<std::u16string>{u"B <5>", u"D <5>"}));
                  plat::user::Select(d, Chosen, {1});
                  plat::user::Click(d, Delete);
                  EXPECT_EQ(plat::inspect::Items(d, Chosen), (std::vector<std::u16string>{u"B <5>"}));
                })
      .onDialog(IDD_CSV_SELECT, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  CCsvSelectDlg dialog(u"x.csv", candidates, selection);
  EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
  EXPECT_EQ(selection.count, 0);
  EXPECT_EQ(selection.chosen.GetCount(), 0);
}

// Keeps the records and the selection's text lists in step: position i in each list belongs to
// records[i]. Adding to one without the others would pair a key with another record's details.
struct SpeedDialFixture {
  std::vector<FullRecord> records;
  void add(ImportSelection& selection, const char* key, const char* name, const char* number) {
    FullRecord record = DefaultFullRecord();
    std::strcpy(record.name, name);
    std::strcpy(record.faxNumber, number);
    records.push_back(record);
    selection.speedDialKeys.AddTail(key);
    selection.commModeTexts.AddTail("4");
    selection.secureTexts.AddTail("Aj==");
    selection.relayTexts.AddTail("P5/1");
    selection.fCodeTexts.AddTail("");
    // Follows the number of records after every addition, so the selection is ready for the dialog
    // at any point.
    selection.count = ClampCount(records.size());
  }
};

TEST_F(SelectionDialogTest, SpeedDialAsksBeforeReplacingTheSameNameAndNumber) {
  SpeedDialFixture fixture;
  fixture.add(selection, "2", "Kontoret", "555");
  fixture.add(selection, "10", "Kontoret", "555");
  fixture.add(selection, "3", "Lager", "556");
  user.onDialog(IDD_SPEED_DIAL_SELECT,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Caption(d), u"CSV-Import för kortnummer - /data/ews.csv");
                  EXPECT_EQ(plat::inspect::Items(d, Candidates), (std::vector<std::u16string>{u"10", u"2", u"3"}));
                  EXPECT_EQ(plat::inspect::Limit(d, Search), 3);
                  EXPECT_EQ(plat::inspect::Text(d, IDC_CHOSEN_HEADING), u"Kortnummer\tMarkerade mottagare");
                  plat::user::Type(d, Search, u"2");
                  EXPECT_EQ(plat::inspect::Selection(d, Candidates), std::vector<int>{1});
                  plat::user::Click(d, Add);
                  plat::user::ClearText(d, Search);
                  plat::user::Type(d, Search, u"1");  // text order: 10 before 2
                  EXPECT_EQ(plat::inspect::Selection(d, Candidates), std::vector<int>{0});
                  plat::user::Click(d, Add);
                })
      .answer(plat::IDNO)
      .onDialog(IDD_SPEED_DIAL_SELECT,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Items(d, Chosen), std::vector<std::u16string>{u"2\tKontoret <555>"});
                  plat::user::Select(d, Candidates, {0, 2});
                  plat::user::Click(d, Add);
                })
      .answer(plat::IDYES)
      .onDialog(IDD_SPEED_DIAL_SELECT, [](plat::Wnd d) {
        EXPECT_EQ(plat::inspect::Items(d, Chosen),
                  (std::vector<std::u16string>{u"10\tKontoret <555>", u"3\tLager <556>"}));
        plat::user::Click(d, plat::IDOK);
      });
  CSpeedDialSelectDlg dialog(u"/data/ews.csv", fixture.records, selection);
  EXPECT_EQ(dialog.DoModal(), plat::IDOK);
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text,
            u"Namn: Kontoret\nFaxnr: 555\n\nMottagaren finns redan i den aktuella markeringen.\n"
            u"Vill du byta ut den?");
  EXPECT_EQ(boxes[0].caption, u"CSV-Import för kortnummer");
  EXPECT_EQ(boxes[0].type, plat::MB_YESNO | plat::MB_ICONQUESTION);
  EXPECT_EQ(selection.count, 2);
  EXPECT_EQ(Items(selection.chosen), (std::vector<std::string>{"Kontoret <555>", "Lager <556>"}));
  EXPECT_EQ(Items(selection.speedDialKeys), (std::vector<std::string>{"1", "2"}));
}

TEST_F(SelectionDialogTest, SpeedDialInformationNeedsExactlyOneNumber) {
  SpeedDialFixture fixture;
  fixture.add(selection, "001", "Anna", "08-1");
  fixture.add(selection, "002", "Bo", "08-2");
  selection.limit = CallerRecordLimit;
  user.onDialog(IDD_SPEED_DIAL_SELECT,
                [](plat::Wnd d) {
                  plat::user::Select(d, Candidates, {0, 1});
                  plat::user::Click(d, Information);
                })
      .answer(plat::IDOK)
      .onDialog(IDD_SPEED_DIAL_SELECT,
                [](plat::Wnd d) {
                  plat::user::Select(d, Candidates, {1});
                  plat::user::Click(d, Information);
                })
      .onDialog(IDD_SPEED_DIAL_INFO,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Caption(d), u"Kortnummer 002");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_INFO_NAME), u"Bo");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_INFO_NUMBER), u"08-2");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_INFO_COMM_MODE), u"4");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_INFO_SECURE), u"Aj==");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_INFO_RELAY), u"P5/1");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_INFO_FCODE), u"");
                  plat::user::Click(d, plat::IDOK);
                })
      .onDialog(IDD_SPEED_DIAL_SELECT, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  CSpeedDialSelectDlg dialog(u"/data/ews.csv", fixture.records, selection);
  EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{
                            u"Du måste välja exakt ett kortnummer från listan för att visa informationen."});
  EXPECT_EQ(selection.count, 0);
}

TEST_F(SelectionDialogTest, ConfirmationShowsTheStatisticsAndTheLimitNote) {
  const struct {
    std::int32_t limit;
    int sourceType;
    const char16_t* note;
    const char16_t* rejectedLabel;
  } cases[] = {
      {CallerRecordLimit, SourceSpeedDial, u"*Endast de första 50 faxposterna kommer att importeras.",
       u"Avvisad från databas:"},
      {0, SourceCsvAutomatic, u"", u"Avvisad från databas:"},
      {CallerRecordLimit, SourceMapi, u"*Endast de första 50 faxposterna kommer att importeras.",
       u"Avvisad från urval:"},
  };
  for (const auto& c : cases) {
    ImportSelection chosen;
    chosen.limit = c.limit;
    chosen.count = 2;
    chosen.chosen.AddTail("Anna Berg <08-1>");
    chosen.chosen.AddTail("A <b <2>");
    plat::StepUser confirmUser;
    confirmUser.onDialog(IDD_CONFIRM, [&](plat::Wnd d) {
      EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_HEADING), u"2 faxposterna kommer att importeras:");
      EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"60");
      EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"3");
      EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"60");
      EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_NOTE), c.note);
      EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_LABEL), c.rejectedLabel);
      EXPECT_EQ(plat::inspect::Items(d, IDC_FINAL_LIST), (std::vector<std::u16string>{u"Anna Berg\t08-1", u"A <b\t2"}));
      plat::user::Click(d, plat::IDOK);
    });
    {
      UserScope confirmScope(confirmUser);
      CConfirmDlg dialog(chosen, RunStatistics{60, 60, 3}, c.sourceType);
      EXPECT_EQ(dialog.DoModal(), plat::IDOK);
    }
    EXPECT_EQ(chosen.count, 2);
  }
}

TEST_F(SelectionDialogTest, CancellingTheConfirmationEmptiesTheSelection) {
  selection.count = 1;
  selection.chosen.AddTail("Anna <1>");
  user.onDialog(IDD_CONFIRM, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  CConfirmDlg dialog(selection, RunStatistics{1, 1, 0}, SourceCsvMapped);
  EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
  EXPECT_EQ(selection.count, 0);
  EXPECT_EQ(selection.chosen.GetCount(), 0);
}

}  // namespace
