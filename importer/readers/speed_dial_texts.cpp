#include "readers/speed_dial_texts.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr std::size_t MaxRelayText = 255;
constexpr std::size_t MaxEncodedText = 63;

// A terminating zero is left only if fieldBytes is greater than maxChars.
void CopyCutField(char* field, std::size_t fieldBytes, std::string_view text, std::size_t maxChars) {
  std::memset(field, 0, fieldBytes);
  text.copy(field, std::min(text.size(), maxChars));
}

// Decides on one relay destination code of 3 bytes; may shorten a code whose
// significant part is longer than 2 to 2 characters.
bool AcceptDestination(char code[3]) {
  // Leading zeros are skipped before judging. "000" passes as it is, "0#5" as group 5, "05*" for
  // its "5*". "123" is cut to "12" and passes, whereas "#12" is cut to "#1" and fails.
  int lead = 0;
  while (lead < 3 && code[lead] == '0') ++lead;
  char* significant = code + lead;
  int length = 3 - lead;
  if (length == 0) return true;
  if (significant[0] == '#') {
    const int group = ParseDecimal(std::string_view(significant + 1, static_cast<std::size_t>(length - 1)));
    if (group >= 1 && group <= 9) return true;
  }
  if (length > 2) {
    // Three significant characters mean there were no leading zeros, so the third one is code[2].
    code[2] = '\0';
    length = 2;
  }
  const std::string_view part(significant, static_cast<std::size_t>(length));
  if (part == "*" || part == "**") return true;
  if (length == 2 && part[1] == '*' && part[0] != '*') return true;
  return ParseDecimal(part) >= 1;
}

void ResetRelay(FullRecord& record) {
  std::memset(record.relayStationId, 0, sizeof record.relayStationId);
  // The flag is the character '0', not a zero byte.
  record.printAtRelay = '0';
  record.destinationCount = 0;
  std::memset(record.destinations, 0, sizeof record.destinations);
#if PLOV_COMPACT_LAYOUT
  std::memset(record.reserved140, 0, sizeof record.reserved140);
#else
  std::memset(record.reserved148, 0, sizeof record.reserved148);
#endif
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // Padding '=' adds no bits, and an unknown character counts as 0 instead of stopping the
  // decoding.
  return 0;
}

// Digits, '+', '/' and '=' pass unchanged, so the result still uses the Base64 alphabet.
char Rot13(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + (c - 'A' + 13) % 26);
  if (c >= 'a' && c <= 'z') return static_cast<char>('a' + (c - 'a' + 13) % 26);
  return c;
}

std::string_view Entry(const plat::StringList& list, int index) {
  // An index outside the list reads as an empty text, which leaves the setting cleared.
  if (index < 0 || index >= list.GetCount()) return {};
  return list.GetAt(index);
}

}  // namespace

int ParseDecimal(std::string_view text) {
  if (text.empty()) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    // Stays at INT_MAX once the next digit might overflow; a later non-digit still makes the
    // result 0.
    value = value > (INT_MAX - 9) / 10 ? INT_MAX : value * 10 + (c - '0');
  }
  return value;
}

// The buffer needs width + 1 bytes. "12" padded to 3 moves up by one and becomes "012"; source and
// target overlap, hence memmove.
void PadLeftZeros(char* text, int length, int width) {
  if (length >= width) return;
  const int shift = width - length;
  std::memmove(text + shift, text, static_cast<std::size_t>(length));
  std::memset(text, '0', static_cast<std::size_t>(shift));
  text[width] = '\0';
}

std::string DecodeFieldText(std::string_view text) {
  std::string rotated(text.substr(0, std::min(text.size(), MaxEncodedText)));
  for (char& c : rotated) c = Rot13(c);
  std::string decoded;
  if (rotated.empty() || rotated.size() % 4 != 0) return decoded;
  for (std::size_t i = 0; i < rotated.size(); i += 4) {
    const char* group = rotated.data() + i;
    const unsigned bits = (Base64Value(group[0]) << 18) | (Base64Value(group[1]) << 12) | (Base64Value(group[2]) << 6) |
                          Base64Value(group[3]);
    decoded += static_cast<char>(bits >> 16);
    if (group[2] == '=') break;
    decoded += static_cast<char>((bits >> 8) & 0xFF);
    if (group[3] == '=') break;
    decoded += static_cast<char>(bits & 0xFF);
  }
  return decoded.substr(0, decoded.find('\0'));
}

int ApplyRelayText(FullRecord& record, std::string_view text) {
  ResetRelay(record);
  if (text.empty()) return 0;
  if (text.front() == 'P') {
    record.printAtRelay = '1';
    text.remove_prefix(1);
  }
  const std::string rest(text.substr(0, std::min(text.size(), MaxRelayText)));
  const std::size_t slash = rest.find('/');
  const std::string_view station = std::string_view(rest).substr(0, std::min<std::size_t>(slash, 2));
  const int stationId = ParseDecimal(station);
  if (stationId >= 1 && stationId <= 99) CopyCutField(record.relayStationId, sizeof record.relayStationId, station, 2);

  int accepted = 0;
  std::size_t start = slash;
  while (start != std::string::npos && accepted < MaxRelayDestinations) {
    const std::size_t next = rest.find('/', start + 1);
    std::string_view segment =
        std::string_view(rest).substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1);
    start = next;
    if (segment.empty()) continue;
    char code[4] = {};
    std::memcpy(code, segment.data(), std::min<std::size_t>(segment.size(), 3));
    PadLeftZeros(code, static_cast<int>(std::min<std::size_t>(segment.size(), 3)), 3);
    if (!AcceptDestination(code)) continue;
    std::memcpy(record.destinations + 3 * accepted, code, 3);
    ++accepted;
  }
  record.destinationCount = static_cast<decltype(record.destinationCount)>(accepted);
  return accepted >= 1 && record.relayStationId[0] != '\0' ? 1 : 0;
}

// Decoded "123:4567" returns 1. "123:45" is stored too but returns 0, as a password needs four
// characters.
int ApplyMailboxText(FullRecord& record, std::string_view text) {
  std::memset(record.mailboxId, 0, sizeof record.mailboxId);
  std::memset(record.mailboxPassword, 0, sizeof record.mailboxPassword);
  if (text.empty()) return 0;
  const std::string decoded = DecodeFieldText(text);
  if (decoded.empty()) return 0;
  const std::size_t colon = decoded.find(':');
  CopyCutField(record.mailboxId, sizeof record.mailboxId, std::string_view(decoded).substr(0, colon), 3);
  std::size_t passwordLength = 0;
  if (colon != std::string::npos) {
    const std::string_view password = std::string_view(decoded).substr(colon + 1);
    // Measured after the cut, so a longer password counts as four characters; nothing after the
    // colon counts as no password.
    passwordLength = std::min<std::size_t>(password.size(), 4);
    CopyCutField(record.mailboxPassword, sizeof record.mailboxPassword, password, 4);
  }
  return record.mailboxId[0] != '\0' && (passwordLength == 0 || passwordLength == 4) ? 1 : 0;
}

void ApplyFCodeText(FullRecord& record, std::string_view text) {
  std::memset(record.fCode, 0, sizeof record.fCode);
  std::memset(record.fCodePassword, 0, sizeof record.fCodePassword);
  if (text.empty()) return;
  const std::string decoded = DecodeFieldText(text);
  if (decoded.empty()) return;
  const std::size_t colon = decoded.find(':');
  CopyCutField(record.fCode, sizeof record.fCode, std::string_view(decoded).substr(0, colon), 20);
  if (colon != std::string::npos)
    CopyCutField(record.fCodePassword, sizeof record.fCodePassword, std::string_view(decoded).substr(colon + 1), 20);
}

void CompleteSpeedDialRecord(FullRecord& record, const ImportSelection& selection, int index) {
  const int relay = ApplyRelayText(record, Entry(selection.relayTexts, index));
  const int mailbox = ApplyMailboxText(record, Entry(selection.secureTexts, index));
  // Equal results, both given or neither, select '0'; relay alone selects '1' and mailbox alone
  // '4'.
  if (relay == mailbox)
    record.sendMode = '0';
  else
    record.sendMode = relay ? '1' : '4';
  ApplyFCodeText(record, Entry(selection.fCodeTexts, index));
}
