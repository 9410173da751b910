/*
 * Writes a recipient as key=value fields joined by semicolons and reads such text back into a
 * FaxRequest. Writing goes through Field() and Encode(); reading cuts at commas, then semicolons,
 * then the first equals sign, and decodes last, which works because Encode() leaves none of those
 * characters bare in a text. The keys are spelled out in both RecipientAttributeValue() and
 * TakeField(), so a new one needs both.
 */
#include "recipients/recipient_attributes.h"

#include <cctype>
#include <optional>
#include <set>

namespace {

constexpr std::string_view Hex = "0123456789ABCDEF";

// The byte is unsigned so that UTF-8 bytes from 0x80 up pass unescaped; as negative chars they
// would fall under the 0x20 test. Escaping % itself keeps a typed %2C apart from a coded comma: it
// becomes %252C.
bool Escaped(unsigned char c) { return c < 0x20 || c == 0x7F || c == ',' || c == ';' || c == '=' || c == '%'; }

std::string Encode(const std::string& text) {
  std::string coded;
  for (unsigned char c : text) {
    if (!Escaped(c)) {
      coded += static_cast<char>(c);
      continue;
    }
    coded += '%';
    coded += Hex[c >> 4];
    coded += Hex[c & 15];
  }
  return coded;
}

std::optional<std::string> Decode(const std::string& coded) {
  std::string text;
  for (std::size_t i = 0; i < coded.size(); ++i) {
    if (coded[i] != '%') {
      text += coded[i];
      continue;
    }
    // Two digits must follow: %2C at the end of the text passes, %2 or a lone % is refused.
    if (i + 2 >= coded.size()) return std::nullopt;
    const auto high = Hex.find(static_cast<char>(std::toupper(static_cast<unsigned char>(coded[i + 1]))));
    const auto low = Hex.find(static_cast<char>(std::toupper(static_cast<unsigned char>(coded[i + 2]))));
    if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return text;
}

void Field(std::string& value, const char* key, const std::string& text) {
  if (!value.empty()) value += ';';
  value += key;
  value += '=';
  value += Encode(text);
}

// Ends up in messages, so it shows name and number but none of the settings, among them the
// passwords.
std::string Shown(const RecipientRequest& recipient) {
  if (recipient.kind == RecipientRequest::Kind::SpeedDial) return "#" + recipient.number;
  return recipient.name.empty() ? recipient.number : recipient.name + " <" + recipient.number + ">";
}

// The field a key fills: a speed dial is the recipient's number too.
std::string SlotOf(const std::string& key) { return key == "speed-dial" ? "number" : key; }

// Whether the key may stand more than once in a value: each names another
// destination.
bool Repeats(const std::string& key) { return key == "destination" || key == "group-destination"; }

// One field into the recipient; false when the key is unknown.
bool TakeField(const std::string& key, const std::string& text, RecipientRequest& recipient) {
  if (key == "name" || key == "number" || key == "speed-dial") {
    if (key == "speed-dial") recipient.kind = RecipientRequest::Kind::SpeedDial;
    (key == "name" ? recipient.name : recipient.number) = text;
    return true;
  }
  // Any key that gets this far makes the recipient carry settings, even an unknown one, but then
  // the caller drops the recipient.
  CommRequest& comm = recipient.comm ? *recipient.comm : recipient.comm.emplace();
  if (key == "mode") return (comm.mode = text, true);
  if (key == "f-code") return (comm.fCode = text, true);
  if (key == "mailbox") return (comm.mailboxId = text, true);
  if (key == "relay") return (comm.relayStationId = text, true);
  if (key == "f-code-password") return (comm.fCodePassword = text, true);
  if (key == "mailbox-password") return (comm.mailboxPassword = text, true);
  // The key's presence is the value; its text is not read.
  if (key == "relay-print") return (comm.printAtRelay = true, true);
  if (Repeats(key)) {
    comm.destinations.push_back({text, key == "group-destination"});
    return true;
  }
  return false;
}

std::optional<RecipientRequest> RecipientOf(const std::string& value, std::string& error) {
  RecipientRequest recipient;
  // A field given twice would leave one of its values behind.
  std::set<std::string> taken;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = value.find(';', start);
    // Without a further semicolon end is npos, and substr() cuts the oversized length to what
    // remains.
    const std::string field = value.substr(start, end - start);
    // A semicolon at the very end stops here too, while an empty field between two semicolons goes
    // on and is refused as an unknown key.
    if (field.empty() && end == std::string::npos) break;  // an empty value: no fields
    const std::size_t equals = field.find('=');
    const std::string key = field.substr(0, equals);
    const std::optional<std::string> text = Decode(equals == std::string::npos ? "" : field.substr(equals + 1));
    if (!text) {
      error = "fältet \"" + key + "\" är felaktigt kodat";
      return std::nullopt;
    }
    // A number and a speed dial share one slot, so number=1;speed-dial=2 is refused at the second
    // field.
    if ((!Repeats(key) && !taken.insert(SlotOf(key)).second) || !TakeField(key, *text, recipient)) {
      error = "okänt eller upprepat fält \"" + key + "\"";
      return std::nullopt;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (recipient.number.empty()) {
    error = "mottagaren har inget nummer";
    return std::nullopt;
  }
  return recipient;
}

}  // namespace

std::string RecipientAttributeValue(const RecipientRequest& recipient) {
  std::string value;
  if (recipient.kind == RecipientRequest::Kind::SpeedDial) {
    Field(value, "speed-dial", recipient.number);
  } else {
    Field(value, "name", recipient.name);
    Field(value, "number", recipient.number);
  }
  // Settings with no field filled in write nothing, so such a recipient is read back without comm.
  if (!recipient.comm) return value;
  const CommRequest& comm = *recipient.comm;
  if (comm.mode) Field(value, "mode", *comm.mode);
  if (comm.fCode) Field(value, "f-code", *comm.fCode);
  // The password itself is written, not its file's name, so it must have been read into the
  // request before.
  if (!comm.fCodePassword.empty()) Field(value, "f-code-password", comm.fCodePassword);
  if (comm.mailboxId) Field(value, "mailbox", *comm.mailboxId);
  if (!comm.mailboxPassword.empty()) Field(value, "mailbox-password", comm.mailboxPassword);
  if (comm.relayStationId) Field(value, "relay", *comm.relayStationId);
  if (comm.printAtRelay) Field(value, "relay-print", "1");
  for (const RelayDestination& destination : comm.destinations) {
    Field(value, destination.group ? "group-destination" : "destination", destination.id);
  }
  return value;
}

// Recipients ahead of a wrong one stay in the request when this returns false. An empty text, or
// one ending in a comma, holds an empty value and fails for want of a number.
bool TakeRecipientAttribute(const std::string& joined, FaxRequest& request, std::string& error) {
  std::size_t start = 0;
  for (int n = 1;; ++n) {
    const std::size_t end = joined.find(',', start);
    const std::string value = joined.substr(start, end - start);
    std::optional<RecipientRequest> recipient = RecipientOf(value, error);
    if (!recipient) {
      error = std::string(RecipientsAttribute) + ", mottagare " + std::to_string(n) + ": " + error;
      return false;
    }
    recipient->option = std::string(RecipientsAttribute) + " \"" + Shown(*recipient) + "\"";
    request.recipients.push_back(std::move(*recipient));
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}
