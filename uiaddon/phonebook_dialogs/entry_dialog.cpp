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
#include "store/phonebook_store.h"

PhonebookInfo infoEntry{};
std::int32_t editMode = 0;

namespace {
constexpr int CommDialogTemplate = 104;
constexpr int HelpContext = 15601;
enum : int {
  NameField = 301, CompanyField = 303, NumberField = 305, PhoneField = 307, EmailField = 309,
  NoteField = 311, HelpButton = 312, FullNumberField = 313, CommButton = 1005
};

struct FieldLimit { int id; int chars; };
constexpr FieldLimit fieldLimits[] = {{NameField, 30}, {CompanyField, 59}, {NumberField, 30},
                                      {PhoneField, 46}, {EmailField, 59}, {NoteField, 254}};

int callerList = 0;                      // the list ID the open edit dialog was given
std::u16string caption;                  // its title, also the caption of its messages
const char16_t* openedHelp = nullptr;    // the help file once the dialog opened it

void ShowControl(plat::Wnd dialog, int id, bool on) {
  const plat::Wnd control = plat::GetDlgItem(dialog, id);
  plat::EnableWindow(control, on);
  plat::ShowWindow(control, on ? plat::SW_SHOW : plat::SW_HIDE);
}

void SetReadOnly(plat::Wnd dialog, int id, bool on) {
  plat::SendDlgItemMessage(dialog, id, plat::EM_SETREADONLY, on ? 1 : 0, 0);
}

void FillFields(plat::Wnd dialog, int numberField) {
  plat::SetDlgItemText(dialog, NameField, infoEntry.name);
  plat::SetDlgItemText(dialog, CompanyField, infoEntry.company);
  plat::SetDlgItemText(dialog, numberField, infoEntry.faxNumber);
  plat::SetDlgItemText(dialog, PhoneField, infoEntry.phone);
  plat::SetDlgItemText(dialog, EmailField, infoEntry.email);
  plat::SetDlgItemText(dialog, NoteField, infoEntry.note);
}

void OpenEditDialog(plat::Wnd dialog) {
  openedHelp = nullptr;
  for (const int id : {int{NumberField}, int{CommButton}, int{plat::IDOK}, int{HelpButton}}) ShowControl(dialog, id, true);
  ShowControl(dialog, FullNumberField, false);
  plat::SetDlgItemText(dialog, plat::IDCANCEL, u"Avbryt");
  caption = commEntry.faxNumber[0] != '\0' ? u"Redigera egenskaper för enskild post" : u"Ny enskild post";
  plat::SetWindowText(dialog, caption);
  callerList = editMode;
  for (const FieldLimit& field : fieldLimits) {
    SetReadOnly(dialog, field.id, false);
    plat::SendDlgItemMessage(dialog, field.id, plat::EM_LIMITTEXT, static_cast<plat::WParam>(field.chars), 0);
  }
  FillFields(dialog, NumberField);
  const plat::Wnd owner = plat::GetOwner(dialog);
  if (plat::GetDlgItem(owner, GroupDialogMark) != plat::NoWnd || callerList != PhonebookListId) {
    SetReadOnly(dialog, NameField, true);
    SetReadOnly(dialog, NumberField, true);
  }
  plat::SetFocus(plat::GetDlgItem(dialog, NameField));
}

void EndEditDialog(plat::Wnd dialog, plat::LResult result) {
  if (openedHelp) {
    plat::WinHelp(dialog, openedHelp, plat::HELP_QUIT, 0);
    openedHelp = nullptr;
  }
  plat::EndDialog(dialog, result);
}

// The settings dialog edits commEntry in place: a cancelled one leaves the
// settings as they were before it opened.
void EditCommSettings(plat::Wnd dialog) {
  const FaxRecipient kept = commEntry;
  if (plat::DialogBoxParam(moduleInstance, CommDialogTemplate, dialog, CommDlgProc, 0) != 1) commEntry = kept;
}

std::u16string TrimmedText(plat::Wnd dialog, int id, int maxChars) {
  std::u16string text = plat::GetDlgItemText(dialog, id, maxChars);
  TrimSpaces(text.data());
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  return text;
}

template <std::size_t N>
void CopyField(char16_t (&field)[N], std::u16string_view text) {
  const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, n);
  field[n] = u'\0';
}

void AcceptEntry(plat::Wnd dialog) {
  const std::u16string number = plat::GetDlgItemText(dialog, NumberField, 30);
  if (number.empty()) {
    plat::MessageBox(dialog, u"Ange ett faxnummer.", caption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  const std::u16string name = TrimmedText(dialog, NameField, 30);
  const std::u16string oldName = plat::AnsiFieldToWide(commEntry.name, FaxTextField);
  const std::u16string oldNumber = plat::AnsiFieldToWide(commEntry.faxNumber, FaxTextField);
  StoreMode mode = StoreMode::ReplaceSame;
  if (plat::CompareNoCase(name, oldName) != 0 || plat::CompareNoCase(number, oldNumber) != 0) {
    const plat::Wnd owner = plat::GetOwner(dialog);
    if (FindExactLine(owner, callerList, FormatEntryLine(name, number)) >= 0) {
      plat::MessageBox(dialog, u"Personen finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.",
                       caption, plat::MB_OK | plat::MB_ICONWARNING);
      return;
    }
    mode = FindExactLine(owner, callerList, FormatEntryLine(oldName, oldNumber)) >= 0 ? StoreMode::ReplaceRenamed
                                                                                       : StoreMode::AppendNew;
  }
  CopyField(infoEntry.faxNumber, number);
  CopyField(infoEntry.name, name);
  plat::WideToAnsiField(number, commEntry.faxNumber, FaxTextField);
  plat::WideToAnsiField(name, commEntry.name, FaxTextField);
  CopyField(infoEntry.phone, plat::GetDlgItemText(dialog, PhoneField, 46));
  CopyField(infoEntry.company, TrimmedText(dialog, CompanyField, 59));
  CopyField(infoEntry.email, TrimmedText(dialog, EmailField, 59));
  CopyField(infoEntry.note, TrimmedText(dialog, NoteField, 254));
  editMode = static_cast<std::int32_t>(mode);
  EndEditDialog(dialog, 1);
}

bool OnEditCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case NameField:
      if (code == plat::EN_CHANGE) {
        const std::u16string text = plat::GetDlgItemText(dialog, NameField, 30);
        FilterEditText(dialog, NameField, text.c_str(), u'[', u']', FilterKind::NotTwo);
      }
      return true;
    case NumberField:
    case PhoneField:
      if (code == plat::EN_CHANGE) FilterFaxNumber(dialog, id, plat::GetDlgItemText(dialog, id, 46).c_str());
      return true;
    case CommButton: EditCommSettings(dialog); return true;
    case HelpButton:
      openedHelp = HelpFilePath();
      plat::WinHelp(dialog, openedHelp, plat::HELP_CONTEXT, HelpContext);
      return true;
    case plat::IDOK: AcceptEntry(dialog); return true;
    case plat::IDCANCEL: EndEditDialog(dialog, 2); return true;
    default: return false;
  }
}

void OpenShowDialog(plat::Wnd dialog) {
  for (const int id : {int{NumberField}, int{CommButton}, int{plat::IDOK}, int{HelpButton}}) ShowControl(dialog, id, false);
  ShowControl(dialog, FullNumberField, true);
  plat::SetDlgItemText(dialog, plat::IDCANCEL, u"Stäng");
  plat::SetWindowText(dialog, u"Mottagarinformation");
  FillFields(dialog, FullNumberField);
  for (const int id : {int{NameField}, int{FullNumberField}, int{CompanyField}, int{PhoneField}, int{EmailField}, int{NoteField}})
    SetReadOnly(dialog, id, true);
  plat::SetFocus(plat::GetDlgItem(dialog, plat::IDCANCEL));
}

}  // namespace

plat::LResult EditDBInfoDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenEditDialog(dialog); return 0;
    case plat::WM_COMMAND: return OnEditCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    default: return 0;
  }
}

plat::LResult ShowDBInfoDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenShowDialog(dialog); return 0;
    case plat::WM_COMMAND: {
      const int id = plat::LoWord(wParam);
      if (id != plat::IDOK && id != plat::IDCANCEL) return 0;
      plat::EndDialog(dialog, 2);
      return 1;
    }
    default: return 0;
  }
}
