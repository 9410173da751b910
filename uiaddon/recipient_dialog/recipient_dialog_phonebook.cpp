// The recipient dialog's commands that open other dialogs: communication
// settings, phonebook details, storing in and looking up the phonebook.
#include <cstring>
#include <memory>
#include <string>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_list_state.h"
#include "dialog_support/recipient_rules.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "recipient_dialog/recipient_dialog_parts.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

plat::DialogProc phonebookSelectionProc = PhonebookDlgProc;

namespace {
constexpr char16_t StoreCaption[] = u"Lägg till i faxbok";

plat::LResult ToList(plat::Wnd dialog, int id, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  return plat::SendDlgItemMessage(dialog, id, msg, wParam, lParam);
}

// Builds the text that StoreSelectedLines searches for in the scratch list, so it must match the
// lines LoadPhonebookList puts there, or a duplicate goes unnoticed.
std::u16string DisplayLine(const FaxRecipient& entry) {
  return FormatRecipientLine(plat::AnsiFieldToWide(entry.name, FaxTextField),
                             plat::AnsiFieldToWide(entry.faxNumber, FaxTextField), entry.isSpeedDial == 1);
}

// Name: the text before the last blank; number: between " <" and the final ">".
std::u16string AskReplaceText(const std::u16string& line) {
  const auto blank = line.rfind(u' ');
  const std::u16string name = line.substr(0, blank);
  // The number starts two characters after the blank, and its length leaves out the blank, "<" and
  // ">". For "Anna Berg <0812345>" the size is 19 and the blank is at 9, so substr(11, 7) gives
  // "0812345". The line must have a blank before "<" and none after it.
  const std::u16string number = line.substr(blank + 2, line.size() - blank - 3);
  return u"Namn: " + name + u"\nFaxnr: " + number +
         u"\n\nMottagarnamnet finns redan i den aktuella faxboken.\nVill du ändra det?";
}

void ShowStoreError(plat::Wnd dialog, PhonebookStatus status) {
  switch (status) {
    case PhonebookStatus::CannotOpen:
      ShowPhonebookError(dialog, currentPhonebookPath, StoreCaption, ErrorCannotOpen);
      break;
    case PhonebookStatus::NoMemory:
      plat::MessageBox(dialog, u"Det finns inte tillräckligt med minne för att fortsätta.", StoreCaption,
                       plat::MB_OK | plat::MB_ICONERROR);
      break;
    case PhonebookStatus::DiskError:
      plat::MessageBox(dialog, u"Det finns inte tillräckligt med diskutrymme för att fortsätta.", StoreCaption,
                       plat::MB_OK | plat::MB_ICONERROR);
      break;
    case PhonebookStatus::BadFormat:
      ShowPhonebookError(dialog, currentPhonebookPath, StoreCaption, ErrorBadFormat);
      break;
    default: break;
  }
}

// Stores the selected lines, ascending, until one fails or the user cancels.
void StoreSelectedLines(plat::Wnd dialog, const int* selected, int selectedCount) {
  bool speedDialNoticed = false;
  for (int k = 0; k < selectedCount; ++k) {
    // A line's position in the list box serves as its index in recipientList and recipientInfo, so
    // the box must keep the order of the list and never sort.
    const int index = selected[k];
    const FaxRecipient& entry = recipientList.entries[index];
    // Speed dials are skipped with a single message per run: an error when the speed dial is the
    // whole selection, otherwise a notice. With three lines selected, two of them speed dials, one
    // notice appears and the third line is still stored.
    if (entry.isSpeedDial == 1) {
      if (!speedDialNoticed && selectedCount == 1)
        plat::MessageBox(dialog, u"Det gick inte att lägga till kortnumret i faxboken.", StoreCaption,
                         plat::MB_OK | plat::MB_ICONERROR);
      else if (!speedDialNoticed)
        plat::MessageBox(dialog,
                         u"Din inställning innehåller en eller flera kortnummerposter.\n"
                         u"Dessa kortnummer läggs inte till i faxboken.",
                         StoreCaption, plat::MB_OK | plat::MB_ICONINFORMATION);
      speedDialNoticed = true;
      continue;
    }
    const std::u16string line = DisplayLine(entry);
    StoreMode mode = StoreMode::AppendNew;
    // Starting at -1 searches the whole list. The complete line is compared, so the same name with
    // another number counts as new and is appended without a question.
    if (ToList(dialog, IDC_SCRATCH_LIST, plat::LB_FINDSTRINGEXACT, static_cast<plat::WParam>(-1),
               reinterpret_cast<plat::LParam>(line.c_str())) != plat::LB_ERR) {
      const int answer =
          plat::MessageBox(dialog, AskReplaceText(line), StoreCaption, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION);
      // No leaves out this line only; Cancel ends the run, and lines stored before it stay in the
      // phonebook.
      if (answer == plat::IDNO) continue;
      if (answer != plat::IDYES) return;
      mode = StoreMode::ReplaceSame;
    }
    const PhonebookStatus status = StoreEntry(line, entry, recipientInfo[index], mode);
    if (status != PhonebookStatus::Ok) {
      ShowStoreError(dialog, status);
      return;
    }
    // From now on ShowRecipientInfo opens the details of this entry.
    recipientInfo[index].fromPhonebook = 1;
  }
}
}  // namespace

void OpenCommSettings(plat::Wnd dialog) {
  const int index = SingleSelection(dialog);
  if (index < 0) {
    plat::MessageBox(dialog,
                     u"Det gick inte att visa dialogrutan Kommunikationsinställning.\n"
                     u"Om du vill visa rutan måste du markera en mottagare i listan.",
                     u"Kommunikationsinställning", plat::MB_OK | plat::MB_ICONERROR);
    return;
  }
  // commEntry carries the entry into the dialog and back. The dialog works on this copy, so any
  // result other than 1 leaves the list as it was.
  commEntry = recipientList.entries[index];
  if (plat::DialogBoxParam(moduleInstance, IDD_COMM_SETTINGS, dialog, CommDlgProc, 0) == 1)
    recipientList.entries[index] = commEntry;
}

void ShowRecipientInfo(plat::Wnd dialog) {
  const int index = SingleSelection(dialog);
  if (index < 0 || recipientInfo[index].fromPhonebook != 1) return;
  // A copy is shown and nothing is copied back, so recipientInfo keeps its contents whatever
  // happens in the dialog.
  infoEntry = recipientInfo[index];
  plat::DialogBoxParam(moduleInstance, IDD_ENTRY, dialog, ShowDBInfoDlgProc, 0);
}

void StoreInPhonebook(plat::Wnd dialog) {
  ToList(dialog, IDC_SCRATCH_LIST, plat::LB_RESETCONTENT, 0, 0);
  int selected[MaxRecipients];
  // Needs a multiple-selection list box; any other kind answers LB_ERR, which the test for zero or
  // less catches together with an empty selection. The buffer has room for a full list.
  const auto selectedCount = static_cast<int>(ToList(dialog, IDC_RECIPIENT_LIST, plat::LB_GETSELITEMS, MaxRecipients,
                                                     reinterpret_cast<plat::LParam>(selected)));
  if (selectedCount <= 0) {
    plat::MessageBox(dialog, u"Du måste välja minst en mottagare i listan när du lägger till i den aktuella faxboken.",
                     StoreCaption, plat::MB_OK | plat::MB_ICONWARNING);
  } else if (LoadPhonebookList(dialog, IDC_SCRATCH_LIST) == 0) {
    plat::MessageBox(dialog, u"Det gick inte att lägga till de markerade mottagarna i den aktuella faxboken.",
                     StoreCaption, plat::MB_OK | plat::MB_ICONERROR);
  } else {
    StoreSelectedLines(dialog, selected, selectedCount);
  }
  ToList(dialog, IDC_SCRATCH_LIST, plat::LB_RESETCONTENT, 0, 0);
  // Storing may have set fromPhonebook for the selected line, which decides whether its details
  // can be shown.
  UpdateSelectionButtons(dialog);
}

void LookUpPhonebook(plat::Wnd dialog) {
  workingList = recipientList;
  const auto info = std::make_unique<PhonebookInfo[]>(MaxRecipients);  // zero-filled
  // Only the entries in use are copied; the rest stay zero, so lines added in the dialog start
  // from cleared details.
  std::memcpy(info.get(), recipientInfo, sizeof(PhonebookInfo) * static_cast<std::size_t>(recipientList.count));
  workingInfo = info.get();

  if (plat::DialogBoxParam(moduleInstance, IDD_PHONEBOOK_SELECTION, dialog, PhonebookDlgProc, 0) == 1) {
    recipientList = workingList;
    // Must follow the assignment of recipientList, because the size uses the new count: if the
    // list grew from 2 to 5 entries, 5 details records are copied.
    std::memcpy(recipientInfo, workingInfo, sizeof(PhonebookInfo) * static_cast<std::size_t>(recipientList.count));
    FillRecipientList(dialog, IDC_RECIPIENT_LIST, recipientList);
  }
  ShowCurrentPhonebook(dialog);
  ApplyEnableRules(dialog);
  // The buffer is freed when the function returns, so the shared pointer must not outlive it.
  workingInfo = nullptr;
}
