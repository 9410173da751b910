#include "fax_number_param.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "fax_address.h"
#include "pjl_value.h"
#include "text8.h"

namespace {

// Copies a text field of the recipient with CopyStringA, leaving out what
// could break the line; returns the length.
int CopyField(char* destination, const char* field, int size) {
  CopyStringA(destination, field, size);
  return LeaveOutBreakers(destination, ASCIIstrlen(destination), PjlValue::Bare);
}

// "{1", the station padded to 4 digits, the print-at-relay character, then
// "0" and the 3 bytes of each destination code, "}".
void FormatRelayGroup(const FaxRecipient& recipient, char* group, int size) {
  char destinations[MaxDestinations * 4 + 1];
  int length = 0;
  // By value (+): a packed field may lie unaligned.
  const int count = std::clamp(+recipient.destinationCount, 0, MaxDestinations);
  for (int i = 0; i < count; ++i) {
    destinations[length++] = '0';
    memcpyn(destinations + length, recipient.destinations + 3 * i, 3);
    length += 3;
  }
  LeaveOutBreakers(destinations, length, PjlValue::Bare);

  char station[5];
  padzeroA(station, CopyField(station, recipient.relayStationId, 5), 4);
  char printAtRelay[2] = {recipient.printAtRelay, 0};
  LeaveOutBreakers(printAtRelay, 1, PjlValue::Bare);
  std::snprintf(group, size, "{%c%s%s%s}", recipient.sendMode, station, printAtRelay, destinations);
}

// "{4", the mailbox padded to 4 digits and the mailbox password as stored, "}".
void FormatSecureGroup(const FaxRecipient& recipient, char* group, int size) {
  char mailbox[9];
  padzeroA(mailbox, CopyField(mailbox, recipient.mailboxId, 5), 4);
  if (recipient.mailboxPassword[0] != 0) CopyField(mailbox + 4, recipient.mailboxPassword, 5);
  std::snprintf(group, size, "{%c%s}", recipient.sendMode, mailbox);
}

}  // namespace

void DoFaxNumParam(const FaxRecipient* recipient, char* output) {
  char relay[96] = "", secure[16] = "", fCode[32] = "", fCodePassword[32] = "";
  if (recipient->sendMode == SendModeRelay) {
    FormatRelayGroup(*recipient, relay, sizeof relay);
  } else if (recipient->sendMode == SendModeSecure && recipient->mailboxId[0] != 0) {
    FormatSecureGroup(*recipient, secure, sizeof secure);
  }

  char text[21];
  if (recipient->fCode[0] != 0) {
    CopyField(text, recipient->fCode, 21);
    std::snprintf(fCode, sizeof fCode, "{5%s}", text);
  }
  if (recipient->fCodePassword[0] != 0) {
    CopyField(text, recipient->fCodePassword, 21);
    std::snprintf(fCodePassword, sizeof fCodePassword, "{6%s}", text);
  }

  char number[FaxTextField];
  CopyStringA(number, recipient->faxNumber, FaxTextField);
  DecodeFaxNum(number, number);
  if (recipient->isSpeedDial == 1) {
    LeaveOutBreakers(number, ASCIIstrlen(number), PjlValue::Bare);
    std::snprintf(output, FaxAddressLineSize, "%c%s%c\n", '\'', number, '\'');
    return;
  }
  LeaveOutBreakers(number, ASCIIstrlen(number), PjlValue::Bare);
  // Twice the mode, in 64 bits so that no stored value overflows.
  const int length = std::snprintf(output, FaxAddressLineSize, "%s%s{20}{3%lld}%s%s%s\n", number, relay,
                                   2LL * recipient->commMode, secure, fCode, fCodePassword);
  // The buffer is sized for the longest line the bounded fields can make.
  assert(length < FaxAddressLineSize);
  static_cast<void>(length);
}
