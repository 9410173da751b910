/*
 * Turns command line arguments into a FaxRequest, one option per call of TakeRecipientOption(),
 * and judges the finished request in CheckFaxRequest(). Order matters: communication options
 * attach to the recipient added last, so the request itself is the parser's memory between calls.
 * Rules that can be decided at a single option are enforced while parsing; those that depend on
 * options still to come wait for the final check.
 */
#include <array>
#include <string_view>
#include <utility>

#include "recipients/recipient_request.h"

namespace {

constexpr std::string_view NoBreakSpace = "\xC2\xA0";  // UTF-8

// Options in these two lists take a value; --relay-print takes none and is handled apart.
constexpr std::array RecipientOptions = {"--to", "--to-number", "--speed-dial", "--entry", "--group"};
constexpr std::array CommOptions = {
    "--mode",  "--f-code",      "--f-code-password-file", "--mailbox", "--mailbox-password-file",
    "--relay", "--destination", "--group-destination"};

template <std::size_t N>
bool OneOf(const std::array<const char*, N>& names, const std::string& arg) {
  for (const char* name : names)
    if (arg == name) return true;
  return false;
}

std::string Quoted(const std::string& option, const std::string& value) { return option + " \"" + value + "\""; }

// "Namn <nummer>": the name is what stands before " <", the number what
// stands between it and the final ">". A text with more than one "<" or ">"
// (two recipients in one value, a stray bracket) is refused, never cut to one.
bool SplitNameAndNumber(const std::string& text, std::string& name, std::string& number) {
  const auto open = text.find('<');
  // The empty test has to precede back(). Since the first > must also be the last character, Anna
  // <08-555 12> passes and a second recipient behind it fails; <555> passes with an empty name.
  if (text.empty() || text.back() != '>' || open == std::string::npos ||
      text.find('<', open + 1) != std::string::npos || text.find('>') != text.size() - 1) {
    return false;
  }
  name = text.substr(0, open);
  if (!name.empty() && name.back() == ' ') name.pop_back();
  // For Anna <08-555 12>, open is 5 and the size 16, so 9 characters are cut out, and then the
  // blank goes: 08-55512.
  number = WithoutBlanks(text.substr(open + 1, text.size() - open - 2));
  return true;
}

// A number or code on its own holds no bracket: one would be another recipient's.
bool HoldsBracket(const std::string& value) { return value.find_first_of("<>") != std::string::npos; }

// The settings of the last typed recipient, which the communication options belong to.
CommRequest* LastTypedComm(FaxRequest& request) {
  // A speed dial, entry or group given last yields null, even when a --to stands before it.
  // Otherwise the settings are created on first use, which later makes the agent open the settings
  // dialog for this recipient. The pointer leads into the recipients vector, so it may dangle
  // after the next push_back there.
  if (request.recipients.empty() || request.recipients.back().kind != RecipientRequest::Kind::Number) return nullptr;
  auto& comm = request.recipients.back().comm;
  if (!comm) comm.emplace();
  return &*comm;
}

bool SetOnce(std::optional<std::string>& field, const std::string& option, const std::string& value,
             std::string& error) {
  // An empty value counts as given, because the optional is what is tested.
  if (field) {
    error = option + " anges bara en gång per mottagare";
    return false;
  }
  field = value;
  return true;
}

bool TakeCommOption(const std::string& option, const std::string& value, FaxRequest& request, std::string& error) {
  CommRequest* comm = LastTypedComm(request);
  if (!comm) {
    error = option + " hör till en mottagare: ange det efter --to eller --to-number";
    return false;
  }
  if (option == "--mode") return SetOnce(comm->mode, option, value, error);
  if (option == "--f-code") return SetOnce(comm->fCode, option, value, error);
  if (option == "--f-code-password-file") return SetOnce(comm->fCodePasswordFile, option, value, error);
  if (option == "--mailbox") return SetOnce(comm->mailboxId, option, value, error);
  if (option == "--mailbox-password-file") return SetOnce(comm->mailboxPasswordFile, option, value, error);
  if (option == "--relay") return SetOnce(comm->relayStationId, option, value, error);
  // The two destination options remain here; a name added to CommOptions without its own branch
  // above would be stored as a destination.
  comm->destinations.push_back({value, option == "--group-destination"});
  return true;
}

bool TakeRecipient(const std::string& option, const std::string& value, FaxRequest& request, std::string& error) {
  RecipientRequest recipient;
  recipient.option = Quoted(option, value);
  if (option == "--to" || option == "--entry") {
    if (!SplitNameAndNumber(value, recipient.name, recipient.number)) {
      error =
          recipient.option + ": skriv en mottagare per värde, som \"NAMN <NUMMER>\" (\"<\" och \">\" bara runt numret)";
      return false;
    }
    recipient.kind = option == "--to" ? RecipientRequest::Kind::Number : RecipientRequest::Kind::PhonebookEntry;
  } else if (option == "--to-number" || option == "--speed-dial") {
    if (HoldsBracket(value)) {
      error = recipient.option + ": ett nummer utan \"<\" och \">\"; skriv en mottagare med namn som \"NAMN <NUMMER>\"";
      return false;
    }
    if (option == "--speed-dial") recipient.kind = RecipientRequest::Kind::SpeedDial;
    recipient.number = WithoutBlanks(value);
  } else {
    // What is left is --group, whose name is kept as given, blanks and brackets included.
    recipient.kind = RecipientRequest::Kind::PhonebookGroup;
    recipient.name = value;
  }
  request.recipients.push_back(std::move(recipient));
  return true;
}

bool TakeDelay(const std::string& value, FaxRequest& request, std::string& error) {
  const auto colon = value.find(':');
  if (colon == std::string::npos || request.delay) {
    error = request.delay ? "--delay anges bara en gång" : Quoted("--delay", value) + ": skriv tiden som TT:MM";
    return false;
  }
  // Splits at the first colon: 8:05 gives 8 and 05, while 8:05:00 gives 8 and 05:00, which the
  // agent refuses later for its length.
  request.delay = DelayRequest{value.substr(0, colon), value.substr(colon + 1)};
  return true;
}

}  // namespace

std::string WithoutBlanks(const std::string& number) {
  std::string kept;
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (number[i] == ' ' || number[i] == '\t') continue;
    // At the last byte compare() has one byte against two and reports a difference, so nothing is
    // read past the end. On a match the extra ++i skips the second byte.
    if (number.compare(i, 2, NoBreakSpace) == 0) {
      ++i;
      continue;
    }
    kept += number[i];
  }
  return kept;
}

// On Taken, i rests on the last argument used, so the caller steps on by one; NotOne leaves i,
// request and error as they were.
RecipientOption TakeRecipientOption(const std::vector<std::string>& args, std::size_t& i, FaxRequest& request,
                                    std::string& error) {
  const std::string& option = args[i];
  if (option == "--relay-print") {
    CommRequest* comm = LastTypedComm(request);
    if (!comm) {
      error = option + " hör till en mottagare: ange det efter --to eller --to-number";
      return RecipientOption::Wrong;
    }
    comm->printAtRelay = true;
    return RecipientOption::Taken;
  }
  const bool recipient = OneOf(RecipientOptions, option);
  const bool comm = OneOf(CommOptions, option);
  if (!recipient && !comm && option != "--phonebook" && option != "--delay") return RecipientOption::NotOne;
  if (i + 1 == args.size()) {
    error = option + " saknar sitt värde";
    return RecipientOption::Wrong;
  }
  // The next argument is the value whatever it looks like, even another option's name.
  const std::string& value = args[++i];
  bool taken = false;
  if (recipient) {
    taken = TakeRecipient(option, value, request, error);
  } else if (comm) {
    taken = TakeCommOption(option, value, request, error);
  } else if (option == "--delay") {
    taken = TakeDelay(value, request, error);
  } else if (request.phonebook) {
    error = "--phonebook anges bara en gång";
  } else {
    request.phonebook = value;
    taken = true;
  }
  return taken ? RecipientOption::Taken : RecipientOption::Wrong;
}

bool CheckFaxRequest(const FaxRequest& request, std::string& error) {
  bool fromPhonebook = false;
  int standardInputs = 0;
  for (const RecipientRequest& recipient : request.recipients) {
    // Noted before the comm test, which skips recipients without settings; those from the
    // phonebook have none.
    fromPhonebook = fromPhonebook || recipient.kind == RecipientRequest::Kind::PhonebookEntry ||
                    recipient.kind == RecipientRequest::Kind::PhonebookGroup;
    if (!recipient.comm) continue;
    const CommRequest& comm = *recipient.comm;
    if (comm.mailboxId && comm.relayStationId) {
      error = recipient.option + ": skyddad sändning (--mailbox) och reläsändning (--relay) utesluter varandra";
      return false;
    }
    if (comm.mailboxPasswordFile && !comm.mailboxId) {
      error = recipient.option + ": --mailbox-password-file hör till skyddad sändning (--mailbox)";
      return false;
    }
    if ((comm.printAtRelay || !comm.destinations.empty()) && !comm.relayStationId) {
      error = recipient.option + ": --relay-print och destinationerna hör till reläsändning (--relay)";
      return false;
    }
    // A password option that was not given compares unequal to "-". The count runs over all
    // recipients because they share one standard input: a dash in both password options makes 2
    // and is refused.
    standardInputs += (comm.fCodePasswordFile == "-") + (comm.mailboxPasswordFile == "-");
  }
  if (standardInputs > 1) {
    error = "bara ett lösenord kan läsas från standardinmatningen";
    return false;
  }
  if (request.phonebook && !fromPhonebook) {
    error = "--phonebook används med --entry eller --group";
    return false;
  }
  // A wholly empty request passes, while --delay alone does not.
  if (request.delay && request.recipients.empty()) {
    error = "--delay hör till ett faxjobb med mottagare (--to, --to-number, --speed-dial, --entry, --group)";
    return false;
  }
  return true;
}
