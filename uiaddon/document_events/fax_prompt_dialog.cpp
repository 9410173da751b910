#include "document_events/fax_prompt_dialog.h"

#include "dialog_support/edit_filters.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_list_state.h"
#include "frame/help_file.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"

std::int32_t delayedSend = 0;
std::int32_t delayedSendHour = 0;
std::int32_t delayedSendMinute = 0;

namespace {
constexpr int HelpContext = 15609;

DialogHelp help;  // opened from the dialog's Hjälp button, closed with it

void OpenPrompt(plat::Wnd dialog) {
  FillRecipientList(dialog, IDC_PROMPT_RECIPIENTS, recipientList);
  // Must come before the fields are set below, since setting their text sends EN_CHANGE and
  // TimeChanged returns early while the flag is 0.
  delayedSend = delayedSendHour = delayedSendMinute = 0;
  help.reset();
  for (int id : {IDC_DELAY_HOUR, IDC_DELAY_MINUTE}) {
    plat::SendDlgItemMessage(dialog, id, plat::EM_LIMITTEXT, 2, 0);
    plat::EnableWindow(plat::GetDlgItem(dialog, id), false);
  }
  plat::CheckDlgButton(dialog, IDC_DELAYED_SEND, plat::BST_UNCHECKED);
  // The flag is off, so these changes are not checked.
  plat::SetDlgItemText(dialog, IDC_DELAY_HOUR, u"00");
  plat::SetDlgItemText(dialog, IDC_DELAY_MINUTE, u"00");
}

// A time field after a change: a non-digit is removed; a value at or above
// the limit is refused and the last accepted value put back.
void TimeChanged(plat::Wnd dialog, int id, int limit, std::int32_t& accepted) {
  if (delayedSend == 0) return;
  // Room for the two digits EM_LIMITTEXT allows and the terminator.
  char16_t text[3];
  plat::GetDlgItemText(dialog, id, text, 3);
  if (FilterEditText(dialog, id, text, u'0', u'9', FilterKind::Range) == 0) return;
  int value = 0;
  for (const char16_t* c = text; *c; ++c) value = value * 10 + (*c - u'0');
  // An hour of 23 is stored, while 24 goes on to be undone.
  if (value < limit) {
    accepted = value;
    return;
  }
  plat::MessageBeep(0);
  // The text cannot be empty here, because an empty one gives the value 0, which is below either
  // limit.
  const int lastDigit = text[plat::WStrLen(text) - 1] - u'0';
  // Tells where the extra digit was typed. With 4 accepted, a 5 typed in front gives "54", which
  // ends in the accepted digit, and the field is simply set to 4 again.
  if (lastDigit == accepted) {
    plat::SetDlgItemInt(dialog, id, static_cast<unsigned>(accepted), false);
  } else {
    const std::u16string restored = plat::FormatW(u"%d", accepted);
    // With 2 accepted, typing 5 behind it gives "25". Both characters are selected and replaced by
    // "2", which leaves the caret after the digit, ready for another try.
    plat::SendDlgItemMessage(dialog, id, plat::EM_SETSEL, 0, 2);
    plat::SendDlgItemMessage(dialog, id, plat::EM_REPLACESEL, 1, reinterpret_cast<plat::LParam>(restored.c_str()));
  }
}

// Unticking disables the fields but leaves their text and the accepted values, so ticking again
// brings back the same time.
void DelayedSendClicked(plat::Wnd dialog) {
  delayedSend = plat::IsDlgButtonChecked(dialog, IDC_DELAYED_SEND) == plat::BST_CHECKED ? 1 : 0;
  plat::EnableWindow(plat::GetDlgItem(dialog, IDC_DELAY_HOUR), delayedSend != 0);
  plat::EnableWindow(plat::GetDlgItem(dialog, IDC_DELAY_MINUTE), delayedSend != 0);
}

void EndPrompt(plat::Wnd dialog, plat::LResult result) {
  // The help is closed while the dialog still exists, since WinHelp is given its window.
  help.close(dialog);
  plat::EndDialog(dialog, result);
}

void OnCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case IDC_DELAYED_SEND: DelayedSendClicked(dialog); break;
    case IDC_DELAY_HOUR:
      if (code == plat::EN_CHANGE) TimeChanged(dialog, id, 24, delayedSendHour);
      break;
    case IDC_DELAY_MINUTE:
      if (code == plat::EN_CHANGE) TimeChanged(dialog, id, 60, delayedSendMinute);
      break;
    case IDC_PROMPT_HELP: help.show(dialog, HelpContext); break;
    case IDC_PROMPT_OK: EndPrompt(dialog, 1); break;
    case IDC_PROMPT_CANCEL: EndPrompt(dialog, 0); break;
    default: break;  // Escape's cancel command among them: only OK and Avbryt close
  }
}
}  // namespace

plat::LResult FaxPromptDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenPrompt(dialog); return 1;
    case plat::WM_HELP: help.show(dialog, HelpContext); return 1;  // F1: the help of "Hjälp"
    case plat::WM_COMMAND: OnCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)); return 1;
    default: return 0;
  }
}
