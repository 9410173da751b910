/*
 * Runs one dialog template in two roles: an editor for a phonebook entry and a read-only view of
 * it. Both fill the controls from infoEntry; the editor also works on commEntry, the fax record of
 * the same entry. The caller loads the two records and puts its list ID in editMode before opening
 * the editor. OK checks the input before it overwrites name, number and details and replaces
 * editMode with a StoreMode, which the caller uses to store the entry.
 */
#include "phonebook_dialogs/entry_dialog.h"

#include <string>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/edit_filters.h"
#include "dialog_support/list_box_text.h"
#include "dialog_support/recipient_rules.h"
#include "frame/help_file.h"
#include "frame/module_instance.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

PhonebookInfo infoEntry{};
std::int32_t editMode = 0;

namespace {
constexpr int HelpContext = 15601;
struct FieldLimit {
  int id;
  int chars;
};
// Counts exclude the terminator: 30 characters and a zero fit the 31-byte name and number fields
// of commEntry.
constexpr FieldLimit fieldLimits[] = {{IDC_ENTRY_NAME, 30},  {IDC_ENTRY_COMPANY, 59}, {IDC_ENTRY_NUMBER, 30},
                                      {IDC_ENTRY_PHONE, 46}, {IDC_ENTRY_EMAIL, 59},   {IDC_ENTRY_NOTE, 254}};

int callerList = 0;      // the list ID the open edit dialog was given
std::u16string caption;  // its title, also the caption of its messages
DialogHelp help;         // opened from the dialog's Hjälp button, closed with it

// Disables as well as hides, since a hidden control that stays enabled can still be reached by its
// access key.
void ShowControl(plat::Wnd dialog, int id, bool on) {
  const plat::Wnd control = plat::GetDlgItem(dialog, id);
  plat::EnableWindow(control, on);
  plat::ShowWindow(control, on ? plat::SW_SHOW : plat::SW_HIDE);
}

void SetReadOnly(plat::Wnd dialog, int id, bool on) {
  plat::SendDlgItemMessage(dialog, id, plat::EM_SETREADONLY, on ? 1 : 0, 0);
}

// The number goes to the control the caller names: the editable field in the editor, the
// full-number field in the view.
void FillFields(plat::Wnd dialog, int numberField) {
  plat::SetDlgItemText(dialog, IDC_ENTRY_NAME, infoEntry.name);
  plat::SetDlgItemText(dialog, IDC_ENTRY_COMPANY, infoEntry.company);
  plat::SetDlgItemText(dialog, numberField, infoEntry.faxNumber);
  plat::SetDlgItemText(dialog, IDC_ENTRY_PHONE, infoEntry.phone);
  plat::SetDlgItemText(dialog, IDC_ENTRY_EMAIL, infoEntry.email);
  plat::SetDlgItemText(dialog, IDC_ENTRY_NOTE, infoEntry.note);
}

void OpenEditDialog(plat::Wnd dialog) {
  help.reset();
  for (const int id : {int{IDC_ENTRY_NUMBER}, int{IDC_COMM_SETTINGS}, int{plat::IDOK}, int{IDC_ENTRY_HELP}})
    ShowControl(dialog, id, true);
  ShowControl(dialog, IDC_ENTRY_FULL_NUMBER, false);
  plat::SetDlgItemText(dialog, plat::IDCANCEL, u"Avbryt");
  // A number already in commEntry marks an existing entry, so the caller must have it empty for a
  // new one.
  caption = commEntry.faxNumber[0] != '\0' ? u"Redigera egenskaper för enskild post" : u"Ny enskild post";
  plat::SetWindowText(dialog, caption);
  // Kept apart from editMode, which AcceptEntry overwrites with the store mode.
  callerList = editMode;
  for (const FieldLimit& field : fieldLimits) {
    SetReadOnly(dialog, field.id, false);
    plat::SendDlgItemMessage(dialog, field.id, plat::EM_LIMITTEXT, static_cast<plat::WParam>(field.chars), 0);
  }
  FillFields(dialog, IDC_ENTRY_NUMBER);
  const plat::Wnd owner = plat::GetOwner(dialog);
  // Group members are kept as lines of name and number, so a change made from the group dialog, or
  // from a list other than the phonebook list, could leave lines that no longer match the entry.
  if (plat::GetDlgItem(owner, IDC_GROUP_NAME) != plat::NoWnd || callerList != IDC_PHONEBOOK_LIST) {
    SetReadOnly(dialog, IDC_ENTRY_NAME, true);
    SetReadOnly(dialog, IDC_ENTRY_NUMBER, true);
  }
  plat::SetFocus(plat::GetDlgItem(dialog, IDC_ENTRY_NAME));
}

// OK and Cancel both leave the editor through here, so that the help closes before its dialog.
void EndEditDialog(plat::Wnd dialog, plat::LResult result) {
  help.close(dialog);
  plat::EndDialog(dialog, result);
}

// The settings dialog edits commEntry in place: a cancelled one leaves the
// settings as they were before it opened.
void EditCommSettings(plat::Wnd dialog) {
  const FaxRecipient kept = commEntry;
  // A result other than 1, a failure to open included, puts the copy back.
  if (plat::DialogBoxParam(moduleInstance, IDD_COMM_SETTINGS, dialog, CommDlgProc, 0) != 1) commEntry = kept;
}

std::u16string TrimmedText(plat::Wnd dialog, int id, int maxChars) {
  std::u16string text = plat::GetDlgItemText(dialog, id, maxChars);
  // Trims inside the string's buffer, which leaves size() at the old length; the resize brings it
  // back to the terminator.
  TrimSpaces(text.data());
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  return text;
}

// Cuts text that does not fit: 40 characters into a field of 31 leave 30 and a terminator at index
// 30.
template <std::size_t N>
void CopyField(char16_t (&field)[N], std::u16string_view text) {
  const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, n);
  field[n] = u'\0';
}

void AcceptEntry(plat::Wnd dialog) {
  const std::u16string number = plat::GetDlgItemText(dialog, IDC_ENTRY_NUMBER, 30);
  if (number.empty()) {
    plat::MessageBox(dialog, u"Ange ett faxnummer.", caption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  const std::u16string name = TrimmedText(dialog, IDC_ENTRY_NAME, 30);
  // The old name and number must be read before the writes below replace them.
  const std::u16string oldName = plat::AnsiFieldToWide(commEntry.name, FaxTextField);
  const std::u16string oldNumber = plat::AnsiFieldToWide(commEntry.faxNumber, FaxTextField);
  StoreMode mode = StoreMode::ReplaceSame;
  // Case is ignored, so "anna" changed to "Anna" counts as the same entry and skips the duplicate
  // test.
  if (plat::CompareNoCase(name, oldName) != 0 || plat::CompareNoCase(number, oldNumber) != 0) {
    const plat::Wnd owner = plat::GetOwner(dialog);
    if (FindExactLine(owner, callerList, FormatEntryLine(name, number)) >= 0) {
      plat::MessageBox(dialog, u"Personen finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.", caption,
                       plat::MB_OK | plat::MB_ICONWARNING);
      return;
    }
    // An old line found in the caller's list means a rename; otherwise, as for a new entry, the
    // result is appended.
    mode = FindExactLine(owner, callerList, FormatEntryLine(oldName, oldNumber)) >= 0 ? StoreMode::ReplaceRenamed
                                                                                      : StoreMode::AppendNew;
  }
  CopyField(infoEntry.faxNumber, number);
  CopyField(infoEntry.name, name);
  plat::WideToAnsiField(number, commEntry.faxNumber, FaxTextField);
  plat::WideToAnsiField(name, commEntry.name, FaxTextField);
  CopyField(infoEntry.phone, plat::GetDlgItemText(dialog, IDC_ENTRY_PHONE, 46));
  CopyField(infoEntry.company, TrimmedText(dialog, IDC_ENTRY_COMPANY, 59));
  CopyField(infoEntry.email, TrimmedText(dialog, IDC_ENTRY_EMAIL, 59));
  CopyField(infoEntry.note, TrimmedText(dialog, IDC_ENTRY_NOTE, 254));
  editMode = static_cast<std::int32_t>(mode);
  EndEditDialog(dialog, 1);
}

bool OnEditCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case IDC_ENTRY_NAME:
      if (code == plat::EN_CHANGE) {
        const std::u16string text = plat::GetDlgItemText(dialog, IDC_ENTRY_NAME, 30);
        FilterEditText(dialog, IDC_ENTRY_NAME, text.c_str(), u'[', u']', FilterKind::NotTwo);
      }
      return true;
    case IDC_ENTRY_NUMBER:
    case IDC_ENTRY_PHONE:
      if (code == plat::EN_CHANGE) FilterFaxNumber(dialog, id, plat::GetDlgItemText(dialog, id, 46).c_str());
      return true;
    case IDC_ENTRY_COMPANY:
    case IDC_ENTRY_EMAIL:
    case IDC_ENTRY_NOTE:
      // One limit serves three fields: 254 is the largest of them, so the shorter fields are read
      // whole too.
      if (code == plat::EN_CHANGE) FilterAnsiText(dialog, id, plat::GetDlgItemText(dialog, id, 254).c_str());
      return true;
    case IDC_COMM_SETTINGS: EditCommSettings(dialog); return true;
    case IDC_ENTRY_HELP: help.show(dialog, HelpContext); return true;
    case plat::IDOK: AcceptEntry(dialog); return true;
    case plat::IDCANCEL: EndEditDialog(dialog, 2); return true;
    default: return false;
  }
}

void OpenShowDialog(plat::Wnd dialog) {
  for (const int id : {int{IDC_ENTRY_NUMBER}, int{IDC_COMM_SETTINGS}, int{plat::IDOK}, int{IDC_ENTRY_HELP}})
    ShowControl(dialog, id, false);
  ShowControl(dialog, IDC_ENTRY_FULL_NUMBER, true);
  plat::SetDlgItemText(dialog, plat::IDCANCEL, u"Stäng");
  plat::SetWindowText(dialog, u"Mottagarinformation");
  FillFields(dialog, IDC_ENTRY_FULL_NUMBER);
  for (const int id : {int{IDC_ENTRY_NAME}, int{IDC_ENTRY_FULL_NUMBER}, int{IDC_ENTRY_COMPANY}, int{IDC_ENTRY_PHONE},
                       int{IDC_ENTRY_EMAIL}, int{IDC_ENTRY_NOTE}})
    SetReadOnly(dialog, id, true);
  plat::SetFocus(plat::GetDlgItem(dialog, plat::IDCANCEL));
}

}  // namespace

plat::LResult EditDBInfoDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  switch (msg) {
    // Returning 0 keeps the focus the opening code has set; 1 would let the dialog manager move it
    // to the default control.
    case plat::WM_INITDIALOG: OpenEditDialog(dialog); return 0;
    case plat::WM_HELP: help.show(dialog, HelpContext); return 1;  // F1: the help of "Hjälp"
    case plat::WM_COMMAND: return OnEditCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    default: return 0;
  }
}

plat::LResult ShowDBInfoDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenShowDialog(dialog); return 0;
    case plat::WM_COMMAND: {
      const int id = plat::LoWord(wParam);
      // Both buttons end with 2, so closing the view is not mistaken for an accepted edit, which
      // ends with 1.
      if (id != plat::IDOK && id != plat::IDCANCEL) return 0;
      plat::EndDialog(dialog, 2);
      return 1;
    }
    default: return 0;
  }
}
