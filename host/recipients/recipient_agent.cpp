#include "recipients/recipient_agent.h"

#include <algorithm>
#include <filesystem>

#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"

namespace {

// Templates and controls of the UI add-on's fax dialogs.
enum Template { RecipientDialog = 101, CommDialog = 104, FaxConfirmation = 108, PhonebookSelection = 600 };
enum RecipientControl { NameField = 1001, NumberField = 1004, CommButton = 1005, AddButton = 1006,
                        LookUpButton = 1010, RecipientListBox = 1008, SpeedDialBox = 1027 };
enum CommControl { ModeList = 402, SecureBox = 403, RelayBox = 404, MailboxIdField = 406, MailboxPasswordField = 408,
                   RelayStationField = 410, PrintAtRelayBox = 411, DestinationField = 412, AddDestinationButton = 415,
                   GroupBox = 417, FCodeField = 421, FCodePasswordField = 423 };
enum PhonebookControl { PhonebookList = 601, AddToRecipientsButton = 608, OpenPhonebookButton = 1013 };
enum ConfirmationControl { DelayBox = 803, HourField = 804, MinuteField = 805, ConfirmButton = 801,
                           CancelConfirmButton = 802 };
constexpr int OkButton = 1, CancelButton = 2;

std::string Quoted(const std::u16string& text) { return "\"" + plat::ToUtf8(text) + "\""; }

bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

bool RecipientAgent::refuse(const std::string& why) {
  refusals_.push_back(why);
  return false;
}

bool RecipientAgent::typeInto(plat::Wnd dialog, int id, const std::string& text, const std::string& option,
                              bool secret) {
  const std::string field = plat::ToUtf8(plat::inspect::Caption(dialog));
  for (char16_t c : plat::FromUtf8(text)) {
    const std::size_t length = plat::inspect::Text(dialog, id).size();
    plat::user::Type(dialog, id, std::u16string(1, c));
    // The filters drop a refused character (a lower-case letter they raise
    // stays); a full field takes nothing more.
    if (plat::inspect::Text(dialog, id).size() > length) continue;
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
  if (recipient.kind == Kind::PhonebookEntry || recipient.kind == Kind::PhonebookGroup) {
    current_ = &recipient;
    plat::user::Click(dialog, LookUpButton);
    return;
  }
  if (!plat::inspect::Enabled(dialog, AddButton)) {
    refuse(recipient.option + ": listan har redan 50 mottagare, den övre gränsen");
    return;
  }
  plat::user::SetCheck(dialog, SpeedDialBox, recipient.kind == Kind::SpeedDial);
  if (!typeInto(dialog, NameField, recipient.name, recipient.option)) return;
  if (!typeInto(dialog, NumberField, recipient.number, recipient.option)) return;
  plat::user::Click(dialog, AddButton);
  if (!refusals_.empty() || !recipient.comm) return;
  current_ = &recipient;
  plat::user::Click(dialog, CommButton);   // the new line is the selected one
}

void RecipientAgent::fillRecipientDialog(plat::Wnd dialog) {
  for (const RecipientRequest& recipient : request_.recipients) {
    addRecipient(dialog, recipient);
    if (!refusals_.empty()) return;
  }
  lines_ = plat::inspect::Items(dialog, RecipientListBox);
}

void RecipientAgent::fillCommDialog(plat::Wnd dialog, const CommRequest& comm) {
  const std::string& option = current_->option;
  if (comm.mode) {
    const std::vector<std::u16string> modes = plat::inspect::Items(dialog, ModeList);
    const auto found = std::find_if(modes.begin(), modes.end(), [&](const std::u16string& mode) {
      return SameIgnoringAsciiCase(mode, plat::FromUtf8(*comm.mode));
    });
    if (found == modes.end()) {
      std::string offered;
      for (const std::u16string& mode : modes) offered += (offered.empty() ? "" : ", ") + Quoted(mode);
      refuse(option + ": kommunikationsläget \"" + *comm.mode + "\" finns inte här (" + offered + ")");
      return;
    }
    plat::user::Select(dialog, ModeList, {static_cast<int>(found - modes.begin())});
  }
  if (comm.fCode && !typeInto(dialog, FCodeField, *comm.fCode, option + " --f-code")) return;
  if (!typeInto(dialog, FCodePasswordField, comm.fCodePassword, option + " --f-code-password-file", true)) return;
  if (comm.mailboxId) {
    plat::user::SetCheck(dialog, SecureBox, true);
    if (!typeInto(dialog, MailboxIdField, *comm.mailboxId, option + " --mailbox")) return;
    if (!typeInto(dialog, MailboxPasswordField, comm.mailboxPassword, option + " --mailbox-password-file", true))
      return;
  }
  if (comm.relayStationId) {
    plat::user::SetCheck(dialog, RelayBox, true);
    if (!typeInto(dialog, RelayStationField, *comm.relayStationId, option + " --relay")) return;
    plat::user::SetCheck(dialog, PrintAtRelayBox, comm.printAtRelay);
    for (const RelayDestination& destination : comm.destinations) {
      const std::string named = option + (destination.group ? " --group-destination " : " --destination ") +
                                destination.id;
      if (!plat::inspect::Enabled(dialog, AddDestinationButton)) {
        refuse(named + ": mållistan har redan 20 destinationer");
        return;
      }
      plat::user::SetCheck(dialog, GroupBox, destination.group);
      if (!typeInto(dialog, DestinationField, destination.id, named)) return;
      plat::user::Click(dialog, AddDestinationButton);
      if (!refusals_.empty()) return;
    }
  }
}

void RecipientAgent::fillPhonebookDialog(plat::Wnd dialog, const RecipientRequest& recipient) {
  if (request_.phonebook && !phonebookOpened_) {
    phonebookOpened_ = true;
    plat::user::Click(dialog, OpenPhonebookButton);
    if (!refusals_.empty()) return;
  }
  const bool group = recipient.kind == RecipientRequest::Kind::PhonebookGroup;
  const std::u16string line = plat::FromUtf8(group ? "[" + recipient.name + "]"
                                                   : recipient.name + " <" + recipient.number + ">");
  if (!plat::inspect::Enabled(dialog, AddToRecipientsButton)) {
    refuse(recipient.option + ": ingen faxbok kan användas");
    return;
  }
  const std::vector<std::u16string> lines = plat::inspect::Items(dialog, PhonebookList);
  auto found = std::find(lines.begin(), lines.end(), line);
  if (found == lines.end())
    found = std::find_if(lines.begin(), lines.end(), [&](const std::u16string& l) { return SameIgnoringAsciiCase(l, line); });
  if (found == lines.end()) {
    refuse(recipient.option + ": " + (group ? "gruppen" : "posten") + " finns inte i faxboken " +
           plat::ToUtf8(plat::inspect::Caption(dialog)));
    return;
  }
  plat::user::Select(dialog, PhonebookList, {static_cast<int>(found - lines.begin())});
  plat::user::Click(dialog, AddToRecipientsButton);
}

void RecipientAgent::fillConfirmation(plat::Wnd dialog) {
  if (!request_.delay) return;
  const std::string option = "--delay " + request_.delay->hour + ":" + request_.delay->minute;
  plat::user::SetCheck(dialog, DelayBox, true);
  for (const auto& [id, part] : {std::pair{HourField, request_.delay->hour}, std::pair{MinuteField, request_.delay->minute}}) {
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
  const bool confirmation = templateId == FaxConfirmation;
  const int ok = confirmation ? ConfirmButton : OkButton;
  const int cancel = confirmation ? CancelConfirmButton : CancelButton;
  try {
    // A dialog that is still open after its answer, or after a refusal, is cancelled.
    const bool again = std::find(filled_.begin(), filled_.end(), dialog) != filled_.end();
    if (again && refusals_.empty()) refuse("dialogrutan " + Quoted(plat::inspect::Caption(dialog)) + " stängdes inte");
    if (!again && refusals_.empty()) {
      filled_.push_back(dialog);
      const RecipientRequest* owner = current_;
      switch (templateId) {
        case RecipientDialog: fillRecipientDialog(dialog); break;
        case CommDialog: fillCommDialog(dialog, *owner->comm); break;
        case PhonebookSelection: fillPhonebookDialog(dialog, *owner); break;
        case FaxConfirmation: fillConfirmation(dialog); break;
        default:
          return refuse("dialogrutan " + Quoted(plat::inspect::Caption(dialog)) +
                        " öppnades, men mottagarna på kommandoraden svarar bara i faxets egna dialogrutor");
      }
    }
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
  if (!request_.phonebook || !refusals_.empty()) {
    refuse("en fildialogruta öppnades som kommandoraden inte svarar på");
    return {true, std::nullopt};
  }
  return {true, plat::FromUtf8(std::filesystem::absolute(*request_.phonebook).string())};
}

void RecipientAgent::unanswered(const std::string& what) {
  if (refusals_.empty()) refuse("ingen svarade på " + what);
}
