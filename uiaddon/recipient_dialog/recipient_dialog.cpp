// The recipient list dialog: its procedure, opening, typing, adding and
// removing recipients, and closing.
#include "recipient_dialog/recipient_dialog.h"

#include <string>

#include "comm_dialog/comm_dialog.h"
#include "dialog_items.h"
#include "dialog_support/import_launcher.h"
#include "dialog_support/edit_filters.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_list_state.h"
#include "dialog_support/recipient_rules.h"
#include "frame/help_file.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "recipient_dialog/recipient_dialog_parts.h"
#include "resources/plovui_ids.h"
#include "store/current_phonebook.h"
#include "store/phonebook_store.h"

// Runs parallel to recipientList.entries and to the lines of the list box: index i means the same
// recipient in all three. Anything that adds, removes or reorders must treat them together.
PhonebookInfo recipientInfo[MaxRecipients];

namespace {
constexpr int HelpContext = 15500;
constexpr int FaxNumberChars = 30;
constexpr int SpeedDialChars = 3;
constexpr char16_t AddCaption[] = u"Lägg till mottagare i listan";

// 1 while the number field takes speed-dial numbers, otherwise 0. Follows the check box, and is
// copied into isSpeedDial of each recipient added here.
int speedDialMode = 0;
DialogHelp help;  // opened from the dialog's Hjälp button, closed with it

plat::LResult ToList(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  return plat::SendDlgItemMessage(dialog, IDC_RECIPIENT_LIST, msg, wParam, lParam);
}

void Limit(plat::Wnd dialog, int id, int characters) {
  plat::SendDlgItemMessage(dialog, id, plat::EM_LIMITTEXT, static_cast<plat::WParam>(characters), 0);
}

void ShowLabel(plat::Wnd dialog, int id, bool on) {
  plat::ShowWindow(plat::GetDlgItem(dialog, id), on ? plat::SW_SHOW : plat::SW_HIDE);
}

void WarnAdding(plat::Wnd dialog, std::u16string_view text) {
  plat::MessageBox(dialog, text, AddCaption, plat::MB_OK | plat::MB_ICONWARNING);
}

// Number mode: "&Faxnummer:" and 30 characters; speed-dial mode: the label
// of the device's range and 3 characters.
void ShowNumberMode(plat::Wnd dialog, bool speedDial) {
  // At most one of the three labels is shown at a time. The range label depends on speedDialMax,
  // so that must be set before the mode can change.
  ShowLabel(dialog, IDC_SPEED_DIAL_999_LABEL, speedDial && speedDialMax == 999);
  ShowLabel(dialog, IDC_SPEED_DIAL_200_LABEL, speedDial && speedDialMax != 999);
  ShowLabel(dialog, IDC_NUMBER_LABEL, !speedDial);
  Limit(dialog, IDC_NUMBER, speedDial ? SpeedDialChars : FaxNumberChars);
}
}  // namespace

// Must be called after each change in the number of recipients. Adding stops at MaxRecipients;
// storing needs a usable phonebook as well as a recipient.
void ApplyEnableRules(plat::Wnd dialog) {
  const int count = recipientList.count;
  EnableDlgItem(dialog, IDC_ADD_RECIPIENT, count < MaxRecipients);
  UpdateSelectionButtons(dialog);
  EnableDlgItem(dialog, IDC_REMOVE_FROM_LIST, count > 0);
  EnableDlgItem(dialog, IDC_STORE_IN_PHONEBOOK, noPhonebook == 0 && count > 0);
}

// The list allows several selections, and -1 stands for none as well as for more than one. With
// the count known to be 1, a single int is room enough for LB_GETSELITEMS.
int SingleSelection(plat::Wnd dialog) {
  if (ToList(dialog, plat::LB_GETSELCOUNT, 0, 0) != 1) return -1;
  int index = -1;
  ToList(dialog, plat::LB_GETSELITEMS, 1, reinterpret_cast<plat::LParam>(&index));
  // Callers index the recipient arrays with the result, so a line beyond the count is turned into
  // -1 too.
  return index >= 0 && index < recipientList.count ? index : -1;
}

void UpdateSelectionButtons(plat::Wnd dialog) {
  const int index = SingleSelection(dialog);
  // The test for index comes first so that -1 never reaches an array.
  EnableDlgItem(dialog, IDC_RECIPIENT_INFO, index >= 0 && recipientInfo[index].fromPhonebook == 1);
  EnableDlgItem(dialog, IDC_COMM_SETTINGS, index >= 0 && recipientList.entries[index].isSpeedDial != 1);
}

void ShowCurrentPhonebook(plat::Wnd dialog) {
  plat::SetDlgItemText(dialog, IDC_CURRENT_PHONEBOOK, noPhonebook == 1 ? u"--Inget--" : currentPhonebookPath);
}

// copy writes no closing null. The text ends properly because the record is cleared first and at
// most FaxTextField - 1 characters are copied.
void SetRecipientDetails(PhonebookInfo& info, std::u16string_view name, std::u16string_view number) {
  ClearPhonebookInfo(info);
  name.substr(0, FaxTextField - 1).copy(info.name, FaxTextField - 1);
  number.substr(0, FaxTextField - 1).copy(info.faxNumber, FaxTextField - 1);
}

// The state lives in globals that outlast the dialog, so each opening has to put back the mode,
// the counts and the controls.
void OpenRecipientDialog(plat::Wnd dialog) {
  help.reset();
  Limit(dialog, IDC_RECIPIENT_NAME, FaxNumberChars);
  Limit(dialog, IDC_NUMBER, FaxNumberChars);
  plat::SetDlgItemText(dialog, IDC_RECIPIENT_NAME, u"");
  plat::SetDlgItemText(dialog, IDC_NUMBER, u"");
  ShowLabel(dialog, IDC_SPEED_DIAL_200_LABEL, false);
  ShowLabel(dialog, IDC_SPEED_DIAL_999_LABEL, false);
  ShowLabel(dialog, IDC_NUMBER_LABEL, true);
  plat::CheckDlgButton(dialog, IDC_SPEED_DIAL, plat::BST_UNCHECKED);
  speedDialMode = 0;

  PrepareRecipientModeList(*hostPrinterSettings);
  // The printer settings decide the speed-dial range, and with it which label ShowNumberMode
  // shows.
  speedDialMax = hostPrinterSettings->extendedSpeedDial != 0 ? 999 : 200;

  // The phonebook is validated only if it could be set up. Failing either step does not stop the
  // dialog; it runs without a phonebook.
  const bool usable = InitCurrentPhonebook(dialog) == 1 && ValidateCurrentPhonebook(dialog) == 1;
  noPhonebook = usable ? 0 : 1;

  recipientList.count = 0;
  workingList.count = 0;
  ShowCurrentPhonebook(dialog);

  // These are the states ApplyEnableRules gives for an empty list: only adding is possible.
  EnableDlgItem(dialog, IDC_RECIPIENT_INFO, false);
  EnableDlgItem(dialog, IDC_REMOVE_FROM_LIST, false);
  EnableDlgItem(dialog, IDC_COMM_SETTINGS, false);
  EnableDlgItem(dialog, IDC_STORE_IN_PHONEBOOK, false);
  EnableDlgItem(dialog, IDC_ADD_RECIPIENT, true);
  plat::SetFocus(plat::GetDlgItem(dialog, IDC_RECIPIENT_NAME));
}

void NameChanged(plat::Wnd dialog) {
  char16_t name[FaxTextField];
  plat::GetDlgItemText(dialog, IDC_RECIPIENT_NAME, name, FaxTextField);
  // Refuses the two brackets, which mark group names in the phonebook's lines.
  FilterEditText(dialog, IDC_RECIPIENT_NAME, name, u'[', u']', FilterKind::NotTwo);
}

void NumberChanged(plat::Wnd dialog) {
  char16_t number[FaxTextField];
  if (speedDialMode) {
    // Three characters and the closing null, so 4. Digits and the star are let through, the star
    // being the wildcard.
    plat::GetDlgItemText(dialog, IDC_NUMBER, number, SpeedDialChars + 1);
    FilterEditText(dialog, IDC_NUMBER, number, u'0', u'9', FilterKind::RangeOrStar);
  } else {
    plat::GetDlgItemText(dialog, IDC_NUMBER, number, FaxTextField);
    FilterFaxNumber(dialog, IDC_NUMBER, number);
  }
}

void SpeedDialClicked(plat::Wnd dialog) {
  const int on = plat::IsDlgButtonChecked(dialog, IDC_SPEED_DIAL) == plat::BST_CHECKED ? 1 : 0;
  // A click that leaves the state as it was must not empty the number field.
  if (on == speedDialMode) return;
  // The field is emptied before the mode changes so that its filter still
  // runs with the old rules on the empty text.
  plat::SetDlgItemText(dialog, IDC_NUMBER, u"");
  speedDialMode = on;
  ShowNumberMode(dialog, on == 1);
}

// All checks come before the first change, so an early return leaves the list and the typed text
// as they were.
void AddRecipient(plat::Wnd dialog) {
  char16_t number[FaxTextField];
  plat::GetDlgItemText(dialog, IDC_NUMBER, number, speedDialMode ? SpeedDialChars + 1 : FaxTextField);
  if (number[0] == u'\0') {
    WarnAdding(dialog, u"Ange ett faxnummer.");
    plat::SetFocus(plat::GetDlgItem(dialog, IDC_NUMBER));
    return;
  }
  // The records are written at the index count, so a full list must be caught before that.
  if (recipientList.count == MaxRecipients) {
    WarnAdding(dialog,
               u"Antalet mottagare i listan har uppnått den övre gränsen på 50 poster.\n"
               u"Posten har inte lagts till.");
    return;
  }
  if (speedDialMode) {
    switch (CheckSpeedDial(number)) {
      case SpeedDialMisplacedWildcard:
        WarnAdding(dialog, u"Ogiltigt kortnummer.\nJokertecknet (*) kan bara användas med formaten dd* och ***.");
        return;
      case SpeedDialOutOfRange: WarnAdding(dialog, u"Det angivna kortnumret är utanför gränser."); return;
      default: break;
    }
  }
  char16_t name[FaxTextField];
  plat::GetDlgItemText(dialog, IDC_RECIPIENT_NAME, name, FaxTextField);
  // Trimmed before the line is built, so the duplicate search, the list and the stored record all
  // use the same name.
  TrimSpaces(name);

  const std::u16string line = FormatRecipientLine(name, number, speedDialMode == 1);
  // -1 makes the search cover the whole list from the top. A match is not forbidden: the user may
  // add the same recipient again by answering Yes.
  if (ToList(dialog, plat::LB_FINDSTRINGEXACT, static_cast<plat::WParam>(-1),
             reinterpret_cast<plat::LParam>(line.c_str())) != plat::LB_ERR) {
    const std::u16string question = plat::FormatW(
        u"Namn: %s\nFaxnr: %s\n\nMottagaren finns redan i listan.\nVill du fortfarande lägga till den?", name, number);
    if (plat::MessageBox(dialog, question, AddCaption, plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES) return;
  }

  const auto index = ToList(dialog, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line.c_str()));
  FaxRecipient& entry = recipientList.entries[recipientList.count];
  // A slot may still hold an earlier recipient, so it is filled with the defaults before the typed
  // values go in.
  entry = DefaultFaxRecipient;
  plat::WideToAnsiField(name, entry.name, FaxTextField);
  plat::WideToAnsiField(number, entry.faxNumber, FaxTextField);
  entry.isSpeedDial = speedDialMode;
  SetRecipientDetails(recipientInfo[recipientList.count], name, number);
  ++recipientList.count;

  // The first call clears every selection (-1 means all lines), the second selects the new line,
  // leaving it the only one.
  ToList(dialog, plat::LB_SETSEL, 0, -1);
  ToList(dialog, plat::LB_SETSEL, 1, index);
  plat::SetFocus(plat::GetDlgItem(dialog, IDC_RECIPIENT_LIST));
  plat::SetDlgItemText(dialog, IDC_RECIPIENT_NAME, u"");
  plat::SetDlgItemText(dialog, IDC_NUMBER, u"");
  // Comes last, once count and selection are final. A selection set by message sends no
  // LBN_SELCHANGE, so the buttons would otherwise keep their old state.
  ApplyEnableRules(dialog);
}

// True only when recipients were removed; with nothing selected or the answer No it is false and
// the list is unchanged.
bool DeleteKeyPressed(plat::Wnd dialog) {
  if (ToList(dialog, plat::LB_GETSELCOUNT, 0, 0) <= 0) return false;
  if (plat::MessageBox(dialog, u"Vill du ta bort de markerade faxmottagarna från listan?",
                       u"Ta bort mottagare från listan", plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES)
    return false;
  // Gets the list box and both arrays in one call, so that their indexes still match afterwards.
  DeleteSelectedItems(dialog, IDC_RECIPIENT_LIST, MaxRecipients, &recipientList, recipientInfo);
  ApplyEnableRules(dialog);
  return true;
}

// Closes with 1 only if there is at least one recipient; Cancel closes with 0, which is how the
// opener tells them apart.
void ConfirmRecipients(plat::Wnd dialog) {
  if (recipientList.count == 0) {
    plat::MessageBox(dialog, u"Du har inte angett ett faxnummer.\nDet går inte att skicka faxjobbet.", u"Faxjobb",
                     plat::MB_OK | plat::MB_ICONERROR);
    return;
  }
  EndRecipientDialog(dialog, 1);
}

void EndRecipientDialog(plat::Wnd dialog, plat::LResult result) {
  // The help goes first, while the dialog it was opened for still exists.
  help.close(dialog);
  plat::EndDialog(dialog, result);
}

void OpenRecipientHelp(plat::Wnd dialog) { help.show(dialog, HelpContext); }

namespace {
bool OnCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case IDC_RECIPIENT_NAME:
      if (code == plat::EN_CHANGE) NameChanged(dialog);
      return true;
    case IDC_NUMBER:
      if (code == plat::EN_CHANGE) NumberChanged(dialog);
      return true;
    case IDC_SPEED_DIAL: SpeedDialClicked(dialog); return true;
    case IDC_ADD_RECIPIENT: AddRecipient(dialog); return true;
    case IDC_RECIPIENT_LIST:
      if (code == plat::LBN_SELCHANGE) UpdateSelectionButtons(dialog);
      if (code == plat::LBN_DBLCLK && recipientList.count > 0) ShowRecipientInfo(dialog);
      return true;
    case IDC_REMOVE_FROM_LIST: {
      // The button acts as the Delete key of the list.
      const plat::Wnd list = plat::GetDlgItem(dialog, IDC_RECIPIENT_LIST);
      const auto caret = static_cast<unsigned>(ToList(dialog, plat::LB_GETCARETINDEX, 0, 0));
      // Key and caret are packed as a list box sends them, and the list is named as the sender
      // because OnKeyToItem ignores keys from elsewhere. Posting lets the button's own command
      // finish before the question appears.
      plat::PostMessage(dialog, plat::WM_VKEYTOITEM, plat::MakeWParam(plat::VK_DELETE, caret),
                        static_cast<plat::LParam>(list));
      return true;
    }
    case IDC_COMM_SETTINGS:
      if (recipientList.count > 0) OpenCommSettings(dialog);
      return true;
    case IDC_RECIPIENT_INFO: ShowRecipientInfo(dialog); return true;
    case IDC_STORE_IN_PHONEBOOK: StoreInPhonebook(dialog); return true;
    case IDC_PHONEBOOK: LookUpPhonebook(dialog); return true;
    case IDC_IMPORT: StartImport(dialog); return true;
    case IDM_IMPORT_NAME_NUMBER:
    case IDM_IMPORT_WHOLE_ENTRIES: ReadImportResult(dialog, id); return true;
    case IDM_IMPORT_ENDED: ImportProgramEnded(dialog); return true;
    case plat::IDOK: ConfirmRecipients(dialog); return true;
    case plat::IDCANCEL: EndRecipientDialog(dialog, 0); return true;
    case IDC_RECIPIENT_HELP: OpenRecipientHelp(dialog); return true;
    default: return false;
  }
}

plat::LResult OnKeyToItem(plat::Wnd dialog, plat::WParam wParam, plat::LParam lParam) {
  const bool fromList = static_cast<plat::Wnd>(lParam) == plat::GetDlgItem(dialog, IDC_RECIPIENT_LIST);
  // -2 tells the list box that the key has been dealt with and needs no further action. It is
  // returned only after a deletion.
  if (fromList && plat::LoWord(wParam) == plat::VK_DELETE && DeleteKeyPressed(dialog)) return -2;
  return 0;
}
}  // namespace

plat::LResult RecipientDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenRecipientDialog(dialog); return 0;  // the focus is set
    case plat::WM_HELP: help.show(dialog, HelpContext); return 1;     // F1: the help of "Hjälp"
    case plat::WM_COMMAND: return OnCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    // The value goes straight back to the list box, so it must not be reduced to 0 or 1 as for
    // WM_COMMAND.
    case plat::WM_VKEYTOITEM: return OnKeyToItem(dialog, wParam, lParam);
    default: return 0;
  }
}
