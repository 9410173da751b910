/*
 * Runs the dialog that edits one recipient's transmission options directly in the global
 * commEntry, so the controls are a view and the record is what counts. CommDlgProc passes
 * WM_INITDIALOG to OpenCommDialog, which picks the mode list and fills the controls, and commands
 * to OnCommand, whose handlers write accepted changes into commEntry. Secure and relay sending
 * share the single field sendMode, so turning one on turns the other off. OK checks commEntry and
 * ends with 1; Cancel ends with 2 and does not undo the changes already written.
 */
#include "comm_dialog/comm_dialog.h"

#include <cstring>
#include <string>

#include "dialog_support/edit_filters.h"
#include "dialog_support/recipient_rules.h"
#include "frame/help_file.h"
#include "frame/module_instance.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "text8.h"

// Opening the dialog does not reset this, so it must be set beforehand; whatever it holds is what
// gets shown and edited.
FaxRecipient commEntry = DefaultFaxRecipient;

namespace {
constexpr int HelpContext = 15508;
constexpr int ModeNameChars = 64;
constexpr int FieldChars = 20;
constexpr char16_t SecureErrorCaption[] = u"Ogiltiga inställningar för skyddat fax";

const int* modeList = phonebookModeList;  // the list of the open dialog's context
DialogHelp help;                          // opened from the dialog's Hjälp button, closed with it

void ShowControl(plat::Wnd dialog, int id, bool on) {
  const plat::Wnd control = plat::GetDlgItem(dialog, id);
  plat::EnableWindow(control, on);
  plat::ShowWindow(control, on ? plat::SW_SHOW : plat::SW_HIDE);
}

bool Checked(plat::Wnd dialog, int id) { return plat::IsDlgButtonChecked(dialog, id) == plat::BST_CHECKED; }

void Limit(plat::Wnd dialog, int id, int characters) {
  plat::SendDlgItemMessage(dialog, id, plat::EM_LIMITTEXT, static_cast<plat::WParam>(characters), 0);
}

// The focus moves after the message box closes, since the box takes it while open. EM_SETSEL with
// 0 and -1 marks the whole text, so the next key typed replaces the wrong value.
void RefuseField(plat::Wnd dialog, int id, std::u16string_view text, std::u16string_view caption, bool selectText) {
  plat::MessageBox(dialog, text, caption, plat::MB_OK | plat::MB_ICONERROR);
  plat::SetFocus(plat::GetDlgItem(dialog, id));
  if (selectText) plat::SendDlgItemMessage(dialog, id, plat::EM_SETSEL, 0, -1);
}

// The decimal value of a fixed field; the field need not be terminated.
int FieldValue(const char* field, std::size_t bytes) {
  // strnlen keeps the read inside the field, and the string copy adds the zero that myatoi needs
  // when the digits fill every byte.
  return myatoi(std::string(field, strnlen(field, bytes)).c_str());
}

void SetFieldText(plat::Wnd dialog, int id, const char* field, int bytes) {
  plat::SetDlgItemText(dialog, id, plat::AnsiFieldToWide(field, bytes));
}

std::u16string Caption(plat::Wnd dialog) {
  const plat::Wnd owner = plat::GetOwner(dialog);
  // The owner is recognized by its recipient list control, the same test OpenCommDialog uses to
  // choose the mode list; the two must agree or caption and modes would belong to different
  // contexts.
  if (owner == plat::NoWnd || plat::GetDlgItem(owner, IDC_RECIPIENT_LIST) == plat::NoWnd)
    return u"Kommunikationsinställning";
  const std::u16string line =
      FormatRecipientLine(plat::AnsiFieldToWide(commEntry.name, FaxTextField),
                          plat::AnsiFieldToWide(commEntry.faxNumber, FaxTextField), commEntry.isSpeedDial == 1);
  return plat::FormatW(u"%s - %s", u"Komm. inställning", line.c_str());
}

void OpenCommDialog(plat::Wnd dialog) {
  const plat::Wnd owner = plat::GetOwner(dialog);
  const bool recipientContext = owner != plat::NoWnd && plat::GetDlgItem(owner, IDC_RECIPIENT_LIST) != plat::NoWnd;
  modeList = recipientContext ? recipientModeList : phonebookModeList;
  help.reset();
  plat::SetWindowText(dialog, Caption(dialog));

  Limit(dialog, IDC_MAILBOX_ID, 3);
  Limit(dialog, IDC_MAILBOX_PASSWORD, 4);
  // With the digit filter, two characters keep a typed station at 99 or less, which is why the OK
  // check only has to refuse 0.
  Limit(dialog, IDC_RELAY_STATION, 2);
  Limit(dialog, IDC_FCODE, FieldChars);
  Limit(dialog, IDC_FCODE_PASSWORD, FieldChars);

  plat::SendDlgItemMessage(dialog, IDC_MODE_LIST, plat::CB_RESETCONTENT, 0, 0);
  // The position in the combo box becomes commMode, so the names must go in exactly in list order;
  // LoadCommControls then selects by index and needs them already there.
  for (const int* id = modeList; *id != ModeListEnd; ++id) {
    char16_t name[ModeNameChars];
    plat::LoadString(moduleInstance, *id, name, ModeNameChars);
    plat::SendDlgItemMessage(dialog, IDC_MODE_LIST, plat::CB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(name));
  }
  LoadCommControls(dialog);
}

// A digit field (or the F-code password) after its filter: only a text the
// filter left alone is stored; a removal raises another change that stores.
void FilterAndStore(plat::Wnd dialog, int id, FilterKind kind, char* field, int fieldBytes) {
  char16_t text[FieldChars + 1];
  plat::GetDlgItemText(dialog, id, text, FieldChars + 1);
  // For "12a" the filter returns 0 and nothing is stored; the field is cut to "12", and the change
  // this raises comes back here and stores "12".
  if (FilterEditText(dialog, id, text, u'0', u'9', kind) == 1) plat::WideToAnsiField(text, field, fieldBytes);
}

// Digits, and "*" unless a group destination is typed.
void FilterDestination(plat::Wnd dialog) {
  char16_t text[FieldChars + 1];
  plat::GetDlgItemText(dialog, IDC_DESTINATION, text, FieldChars + 1);
  FilterEditText(dialog, IDC_DESTINATION, text, u'0', u'9',
                 Checked(dialog, IDC_GROUP_SEND) ? FilterKind::Range : FilterKind::RangeOrStar);
}

void FieldChanged(plat::Wnd dialog, int id) {
  switch (id) {
    case IDC_MAILBOX_ID:
      FilterAndStore(dialog, id, FilterKind::Range, commEntry.mailboxId, sizeof commEntry.mailboxId);
      break;
    case IDC_MAILBOX_PASSWORD:
      FilterAndStore(dialog, id, FilterKind::Range, commEntry.mailboxPassword, sizeof commEntry.mailboxPassword);
      break;
    case IDC_RELAY_STATION:
      FilterAndStore(dialog, id, FilterKind::Range, commEntry.relayStationId, sizeof commEntry.relayStationId);
      break;
    case IDC_FCODE: FilterAndStore(dialog, id, FilterKind::Range, commEntry.fCode, sizeof commEntry.fCode); break;
    case IDC_FCODE_PASSWORD:
      FilterAndStore(dialog, id, FilterKind::RangeStarOrHash, commEntry.fCodePassword, sizeof commEntry.fCodePassword);
      break;
    default: FilterDestination(dialog); break;
  }
}

void SecureClicked(plat::Wnd dialog) {
  const bool on = Checked(dialog, IDC_SECURE);
  // OnCommand does not look at the notification code for this button, so a message that changed
  // nothing must end here instead of redoing the switch.
  if (on == (commEntry.sendMode == SendModeSecure)) return;
  // CheckDlgButton sends no click, so RelayClicked does not run for the box cleared here and its
  // group has to be hidden by hand. From relay mode, ticking secure clears and hides relay, shows
  // the mailbox group and leaves sendMode at SendModeSecure.
  if (on && commEntry.sendMode == SendModeRelay) {
    plat::CheckDlgButton(dialog, IDC_RELAY, plat::BST_UNCHECKED);
    ShowRelayControls(dialog, false);
  }
  ShowSecureControls(dialog, on);
  commEntry.sendMode = on ? SendModeSecure : SendModeNormal;
}

void RelayClicked(plat::Wnd dialog) {
  const bool on = Checked(dialog, IDC_RELAY);
  if (on == (commEntry.sendMode == SendModeRelay)) return;
  if (on && commEntry.sendMode == SendModeSecure) {
    plat::CheckDlgButton(dialog, IDC_SECURE, plat::BST_UNCHECKED);
    ShowSecureControls(dialog, false);
  }
  ShowRelayControls(dialog, on);
  // ShowRelayControls has just enabled every button of the group, so the limits that depend on the
  // number of destinations must be applied after it.
  if (on) EnableDestinationButtons(dialog);
  commEntry.sendMode = on ? SendModeRelay : SendModeNormal;
}

void EndCommDialog(plat::Wnd dialog, plat::LResult result) {
  help.close(dialog);
  plat::EndDialog(dialog, result);
}

bool OnCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case IDC_MAILBOX_ID:
    case IDC_MAILBOX_PASSWORD:
    case IDC_RELAY_STATION:
    case IDC_FCODE:
    case IDC_FCODE_PASSWORD:
    case IDC_DESTINATION:
      if (code == plat::EN_CHANGE) FieldChanged(dialog, id);
      return true;
    case IDC_MODE_LIST: {
      const auto position = plat::SendDlgItemMessage(dialog, IDC_MODE_LIST, plat::CB_GETCURSEL, 0, 0);
      // Without a selection CB_ERR comes back and the earlier mode stays, as a negative commMode
      // is no index.
      if (position != plat::CB_ERR) commEntry.commMode = static_cast<std::int32_t>(position);
      return true;
    }
    case IDC_SECURE: SecureClicked(dialog); return true;
    case IDC_RELAY: RelayClicked(dialog); return true;
    case IDC_PRINT_AT_RELAY: commEntry.printAtRelay = Checked(dialog, IDC_PRINT_AT_RELAY) ? '1' : '0'; return true;
    case IDC_GROUP_SEND: ShowDestinationLabel(dialog, true); return true;
    case IDC_ADD_DESTINATION: AddDestination(dialog); return true;
    case IDC_REMOVE_DESTINATION: RemoveDestinations(dialog); return true;
    case IDC_COMM_HELP: help.show(dialog, HelpContext); return true;
    case plat::IDOK:
      if (ValidateCommSettings(dialog)) EndCommDialog(dialog, 1);
      return true;
    case plat::IDCANCEL: EndCommDialog(dialog, 2); return true;
    default: return false;
  }
}
}  // namespace

plat::LResult CommDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenCommDialog(dialog); return 1;
    case plat::WM_HELP: help.show(dialog, HelpContext); return 1;  // F1: the help of "Hjälp"
    case plat::WM_COMMAND: return OnCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    default: return 0;
  }
}

void LoadCommControls(plat::Wnd dialog) {
  // modeList may be shorter than the list the mode was chosen from: without G4 auto it holds two
  // modes, so a stored 2 is replaced by the default. The replacement is written to commEntry and
  // stays even if the user changes nothing.
  if (commEntry.commMode < 0 || commEntry.commMode >= ModeListLength(modeList))
    commEntry.commMode = DefaultFaxRecipient.commMode;
  plat::SendDlgItemMessage(dialog, IDC_MODE_LIST, plat::CB_SETCURSEL, static_cast<plat::WParam>(commEntry.commMode), 0);

  SetFieldText(dialog, IDC_FCODE, commEntry.fCode, sizeof commEntry.fCode);
  SetFieldText(dialog, IDC_FCODE_PASSWORD, commEntry.fCodePassword, sizeof commEntry.fCodePassword);

  const bool secure = commEntry.sendMode == SendModeSecure;
  plat::CheckDlgButton(dialog, IDC_SECURE, secure ? plat::BST_CHECKED : plat::BST_UNCHECKED);
  ShowSecureControls(dialog, secure);
  SetFieldText(dialog, IDC_MAILBOX_ID, commEntry.mailboxId, sizeof commEntry.mailboxId);
  SetFieldText(dialog, IDC_MAILBOX_PASSWORD, commEntry.mailboxPassword, sizeof commEntry.mailboxPassword);

  const bool relay = commEntry.sendMode == SendModeRelay;
  plat::CheckDlgButton(dialog, IDC_RELAY, relay ? plat::BST_CHECKED : plat::BST_UNCHECKED);
  ShowRelayControls(dialog, relay);
  SetFieldText(dialog, IDC_RELAY_STATION, commEntry.relayStationId, sizeof commEntry.relayStationId);
  plat::CheckDlgButton(dialog, IDC_PRINT_AT_RELAY,
                       commEntry.printAtRelay == '1' ? plat::BST_CHECKED : plat::BST_UNCHECKED);

  plat::SetDlgItemText(dialog, IDC_DESTINATION, u"");
  // Cleared here because the sync is skipped for a recipient without destinations, and lines of an
  // earlier one would otherwise stay.
  plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_RESETCONTENT, 0, 0);
  if (commEntry.destinationCount > 0) SyncDestinationList(dialog, SyncDirection::EntryToList);
  if (relay) EnableDestinationButtons(dialog);
}

// Tests commEntry, not the controls, since accepted edits are already stored there, and stops at
// the first setting it refuses. In normal mode there is nothing to check.
int ValidateCommSettings(plat::Wnd dialog) {
  if (commEntry.sendMode == SendModeSecure) {
    const int mailbox = FieldValue(commEntry.mailboxId, sizeof commEntry.mailboxId);
    if (mailbox < 1 || mailbox > 200) {
      RefuseField(dialog, IDC_MAILBOX_ID, u"Du måste ange brevlådans ID (1 - 200) vid en skyddad faxsändning.",
                  SecureErrorCaption, true);
      return 0;
    }
    // An empty code is allowed; otherwise it must have four characters, so "12" is refused.
    const std::size_t code = strnlen(commEntry.mailboxPassword, sizeof commEntry.mailboxPassword);
    if (code != 0 && code != 4) {
      RefuseField(dialog, IDC_MAILBOX_PASSWORD, u"Du måste ange en fyrsiffrig kod för skyddad faxsändning.",
                  SecureErrorCaption, true);
      return 0;
    }
  }
  if (commEntry.sendMode == SendModeRelay) {
    if (FieldValue(commEntry.relayStationId, sizeof commEntry.relayStationId) == 0) {
      RefuseField(dialog, IDC_RELAY_STATION, u"Du måste ange relästationens ID (1 - 99) vid reläsändning av fax.",
                  RelayErrorCaption, true);
      return 0;
    }
    // A number typed but not yet added does not count; the field is not selected, so such text can
    // be added as it stands.
    if (commEntry.destinationCount <= 0) {
      RefuseField(dialog, IDC_DESTINATION,
                  u"Du måste lägga till destinationens ID i mållistan vid reläsändning av fax.", RelayErrorCaption,
                  false);
      return 0;
    }
  }
  return 1;
}

void ShowSecureControls(plat::Wnd dialog, bool on) {
  for (int id : {405, 406, 407, 408}) ShowControl(dialog, id, on);
}

void ShowRelayControls(plat::Wnd dialog, bool on) {
  for (int id : {409, 410, 411, 412, 417, 413, 414, 415, 416}) ShowControl(dialog, id, on);
  ShowDestinationLabel(dialog, on);
}

void ShowDestinationLabel(plat::Wnd dialog, bool on) {
  if (!on) {
    ShowControl(dialog, IDC_SINGLE_DESTINATION_LABEL, false);
    ShowControl(dialog, IDC_GROUP_DESTINATION_LABEL, false);
    return;
  }
  const bool group = Checked(dialog, IDC_GROUP_SEND);
  ShowControl(dialog, IDC_SINGLE_DESTINATION_LABEL, !group);
  ShowControl(dialog, IDC_GROUP_DESTINATION_LABEL, group);
  // A group is one digit, such as "7"; a single destination takes two characters, such as "42" or
  // "4*".
  Limit(dialog, IDC_DESTINATION, group ? 1 : 2);
}
