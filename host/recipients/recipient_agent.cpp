/*
 * Plays the person at the fax dialogs: act() is handed an open dialog, picks a filling method by
 * its template, then clicks OK or cancel. Filling the recipient list clicks buttons that open
 * further dialogs, which act() answers while the outer filling is still under way. Two members tie
 * these calls together: current_ tells a nested dialog which recipient it serves, and refusals_
 * collects the reasons against the job. Once refusals_ holds an entry, filling stops and the known
 * dialogs get cancel instead of OK.
 */
#include "recipients/recipient_agent.h"

#include <algorithm>
#include <filesystem>

#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "resources/plovui_ids.h"

namespace {

std::string Quoted(const std::u16string& text) { return "\"" + plat::ToUtf8(text) + "\""; }

// Folds A to Z and nothing else, so "g3 AUTO" equals "G3 auto" while Å and å stay different. The
// size test must come first: std::equal reads as many characters from b as a has.
bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

bool RecipientAgent::refuse(const std::string& why) {
  refusals_.push_back(why);
  return false;
}

// Text already in the field stays and is typed after, so a prefilled field must be cleared first.
// An empty text types nothing and succeeds.
bool RecipientAgent::typeInto(plat::Wnd dialog, int id, const std::string& text, const std::string& option,
                              bool secret) {
  const std::string field = plat::ToUtf8(plat::inspect::Caption(dialog));
  for (char16_t c : plat::FromUtf8(text)) {
    // Growth of the field's text is the sign that the character was accepted, so the length is
    // taken before typing.
    const std::size_t length = plat::inspect::Text(dialog, id).size();
    plat::user::Type(dialog, id, std::u16string(1, c));
    // The filters drop a refused character (a lower-case letter they raise
    // stays); a full field takes nothing more.
    if (plat::inspect::Text(dialog, id).size() > length) continue;
    // The length before the character tells the two causes apart: with a limit of 20, a 21st
    // character finds length 20 and is reported as too long, while a drop at length 5 is the
    // filter's doing.
    const int limit = plat::inspect::Limit(dialog, id);
    if (length >= static_cast<std::size_t>(limit))
      return refuse(option + ": för långt, fältet i dialogrutan " + field + " tar högst " + std::to_string(limit) +
                    " tecken");
    if (secret) return refuse(option + ": lösenordet har ett tecken som fältet inte tar emot");
    return refuse(option + ": tecknet " + Quoted(std::u16string(1, c)) + " tas inte emot (dialogrutan " + field + ")");
  }
  return true;
}

void RecipientAgent::addRecipient(plat::Wnd dialog, const RecipientRequest& recipient) {
  using Kind = RecipientRequest::Kind;
  // These two kinds are picked in the phonebook dialog, which learns its recipient from current_,
  // so that must be set before the click.
  if (recipient.kind == Kind::PhonebookEntry || recipient.kind == Kind::PhonebookGroup) {
    current_ = &recipient;
    plat::user::Click(dialog, IDC_PHONEBOOK);
    return;
  }
  if (!plat::inspect::Enabled(dialog, IDC_ADD_RECIPIENT)) {
    refuse(recipient.option + ": listan har redan 50 mottagare, den övre gränsen");
    return;
  }
  // Set for each typed recipient, ticked or not, so that a speed dial's tick does not stay on for
  // the next number.
  plat::user::SetCheck(dialog, IDC_SPEED_DIAL, recipient.kind == Kind::SpeedDial);
  if (!typeInto(dialog, IDC_RECIPIENT_NAME, recipient.name, recipient.option)) return;
  if (!typeInto(dialog, IDC_NUMBER, recipient.number, recipient.option)) return;
  plat::user::Click(dialog, IDC_ADD_RECIPIENT);
  // The click can raise a message box, which answer() turns into a refusal; then there may be no
  // new line whose settings could be opened.
  if (!refusals_.empty() || !recipient.comm) return;
  current_ = &recipient;
  plat::user::Click(dialog, IDC_COMM_SETTINGS);  // the new line is the selected one
}

void RecipientAgent::fillRecipientDialog(plat::Wnd dialog) {
  for (const RecipientRequest& recipient : request_.recipients) {
    addRecipient(dialog, recipient);
    if (!refusals_.empty()) return;
  }
  // Read while the dialog is still open and after every recipient went in; a refusal on the way
  // leaves lines_ empty.
  lines_ = plat::inspect::Items(dialog, IDC_RECIPIENT_LIST);
}

// Settings the request leaves out are not touched, so what the dialog shows for them stands.
// current_ must point to the recipient that comm belongs to, as its option text opens the
// messages.
void RecipientAgent::fillCommDialog(plat::Wnd dialog, const CommRequest& comm) {
  const std::string& option = current_->option;
  if (comm.mode) {
    const std::vector<std::u16string> modes = plat::inspect::Items(dialog, IDC_MODE_LIST);
    const auto found = std::find_if(modes.begin(), modes.end(), [&](const std::u16string& mode) {
      return SameIgnoringAsciiCase(mode, plat::FromUtf8(*comm.mode));
    });
    if (found == modes.end()) {
      std::string offered;
      for (const std::u16string& mode : modes) offered += (offered.empty() ? "" : ", ") + Quoted(mode);
      refuse(option + ": kommunikationsläget \"" + *comm.mode + "\" finns inte här (" + offered + ")");
      return;
    }
    plat::user::Select(dialog, IDC_MODE_LIST, {static_cast<int>(found - modes.begin())});
  }
  if (comm.fCode && !typeInto(dialog, IDC_FCODE, *comm.fCode, option + " --f-code")) return;
  // Typed even without an F-code, which leaves judging that pair to the dialog; an empty password
  // types nothing.
  if (!typeInto(dialog, IDC_FCODE_PASSWORD, comm.fCodePassword, option + " --f-code-password-file", true)) return;
  if (comm.mailboxId) {
    plat::user::SetCheck(dialog, IDC_SECURE, true);
    if (!typeInto(dialog, IDC_MAILBOX_ID, *comm.mailboxId, option + " --mailbox")) return;
    if (!typeInto(dialog, IDC_MAILBOX_PASSWORD, comm.mailboxPassword, option + " --mailbox-password-file", true))
      return;
  }
  if (comm.relayStationId) {
    plat::user::SetCheck(dialog, IDC_RELAY, true);
    if (!typeInto(dialog, IDC_RELAY_STATION, *comm.relayStationId, option + " --relay")) return;
    plat::user::SetCheck(dialog, IDC_PRINT_AT_RELAY, comm.printAtRelay);
    for (const RelayDestination& destination : comm.destinations) {
      const std::string named =
          option + (destination.group ? " --group-destination " : " --destination ") + destination.id;
      if (!plat::inspect::Enabled(dialog, IDC_ADD_DESTINATION)) {
        refuse(named + ": mållistan har redan 20 destinationer");
        return;
      }
      plat::user::SetCheck(dialog, IDC_GROUP_SEND, destination.group);
      if (!typeInto(dialog, IDC_DESTINATION, destination.id, named)) return;
      plat::user::Click(dialog, IDC_ADD_DESTINATION);
      if (!refusals_.empty()) return;
    }
  }
}

void RecipientAgent::fillPhonebookDialog(plat::Wnd dialog, const RecipientRequest& recipient) {
  // The file is opened once, at the first entry or group; the click leads to chooseFile(), which
  // supplies the path.
  if (request_.phonebook && !phonebookOpened_) {
    phonebookOpened_ = true;
    plat::user::Click(dialog, IDC_OPEN_PHONEBOOK);
    if (!refusals_.empty()) return;
  }
  const bool group = recipient.kind == RecipientRequest::Kind::PhonebookGroup;
  // The list is searched by its shown text: a group Kontoret as [Kontoret], an entry Anna with
  // number 555 as Anna <555>.
  const std::u16string line =
      plat::FromUtf8(group ? "[" + recipient.name + "]" : recipient.name + " <" + recipient.number + ">");
  if (!plat::inspect::Enabled(dialog, IDC_ADD_TO_SELECTION)) {
    refuse(recipient.option + ": ingen faxbok kan användas");
    return;
  }
  const std::vector<std::u16string> lines = plat::inspect::Items(dialog, IDC_PHONEBOOK_LIST);
  auto found = std::find(lines.begin(), lines.end(), line);
  // An exact match wins, so two lines that differ in case alone can still be told apart.
  if (found == lines.end())
    found = std::find_if(lines.begin(), lines.end(),
                         [&](const std::u16string& shown) { return SameIgnoringAsciiCase(shown, line); });
  if (found == lines.end()) {
    refuse(recipient.option + ": " + (group ? "gruppen" : "posten") + " finns inte i faxboken " +
           plat::ToUtf8(plat::inspect::Caption(dialog)));
    return;
  }
  plat::user::Select(dialog, IDC_PHONEBOOK_LIST, {static_cast<int>(found - lines.begin())});
  plat::user::Click(dialog, IDC_ADD_TO_SELECTION);
}

void RecipientAgent::fillConfirmation(plat::Wnd dialog) {
  if (!request_.delay) return;
  const std::string option = "--delay " + request_.delay->hour + ":" + request_.delay->minute;
  plat::user::SetCheck(dialog, IDC_DELAYED_SEND, true);
  const std::pair<int, std::string> fields[] = {{IDC_DELAY_HOUR, request_.delay->hour},
                                                {IDC_DELAY_MINUTE, request_.delay->minute}};
  for (const auto& [id, part] : fields) {
    // Both parts need one or two characters: 8:5 passes here, while :30 and 08:005 are refused.
    // Whether the numbers make a time is left to the dialog.
    if (part.empty() || part.size() > 2) {
      refuse(option + ": skriv tiden som TT:MM");
      return;
    }
    plat::user::ClearText(dialog, id);
    if (!typeInto(dialog, id, part, option)) return;
  }
}

bool RecipientAgent::act(plat::Wnd dialog) {
  const int templateId = plat::inspect::TemplateId(dialog);
  const bool confirmation = templateId == IDD_FAX_PROMPT;
  const int ok = confirmation ? IDC_PROMPT_OK : plat::IDOK;
  const int cancel = confirmation ? IDC_PROMPT_CANCEL : plat::IDCANCEL;
  try {
    // A dialog that is still open after its answer, or after a refusal, is cancelled.
    const bool again = std::find(filled_.begin(), filled_.end(), dialog) != filled_.end();
    if (again && refusals_.empty()) refuse("dialogrutan " + Quoted(plat::inspect::Caption(dialog)) + " stängdes inte");
    if (!again && refusals_.empty()) {
      filled_.push_back(dialog);
      // Null until addRecipient() sets it. That method opens the settings dialog after checking
      // comm, which the dereference below relies on.
      const RecipientRequest* owner = current_;
      switch (templateId) {
        case IDD_RECIPIENTS: fillRecipientDialog(dialog); break;
        case IDD_COMM_SETTINGS: fillCommDialog(dialog, *owner->comm); break;
        case IDD_PHONEBOOK_SELECTION: fillPhonebookDialog(dialog, *owner); break;
        case IDD_FAX_PROMPT: fillConfirmation(dialog); break;
        default:
          return refuse("dialogrutan " + Quoted(plat::inspect::Caption(dialog)) +
                        " öppnades, men mottagarna på kommandoraden svarar bara i faxets egna dialogrutor");
      }
    }
    // Asked again after the filling, which may itself have refused.
    plat::user::Click(dialog, refusals_.empty() ? ok : cancel);
    return true;
  } catch (const plat::UserError&) {
    if (refusals_.empty()) refuse("dialogrutan " + Quoted(plat::inspect::Caption(dialog)) + " kunde inte fyllas i");
    try {
      plat::user::Click(dialog, cancel);
      return true;
    } catch (const plat::UserError&) {
      return false;
    }
  }
}

// Any message box counts as a refusal, whatever it says, and gets a declining button where the
// cases below know one, else OK. The mask strips icon and default-button bits, so a question icon
// does not hide MB_YESNO.
std::optional<int> RecipientAgent::answer(const plat::MessageBoxRecord& box) {
  refuse(plat::ToUtf8(box.caption) + ": " + plat::ToUtf8(box.text));
  switch (box.type & plat::MB_TYPEMASK) {
    case plat::MB_YESNO: return plat::IDNO;
    case plat::MB_OKCANCEL:
    case plat::MB_YESNOCANCEL: return plat::IDCANCEL;
    default: return plat::IDOK;
  }
}

plat::UserAgent::FileAnswer RecipientAgent::chooseFile(const plat::FileDialogRequest&) {
  // A file dialog without --phonebook, or one opened after a refusal, gets no path.
  if (!request_.phonebook || !refusals_.empty()) {
    refuse("en fildialogruta öppnades som kommandoraden inte svarar på");
    return {true, std::nullopt};
  }
  // A relative path is resolved against the host's current directory here, before the dialog gets
  // it.
  return {true, plat::FromUtf8(std::filesystem::absolute(*request_.phonebook).string())};
}

void RecipientAgent::unanswered(const std::string& what) {
  if (refusals_.empty()) refuse("ingen svarade på " + what);
}
