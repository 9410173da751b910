// The fax add-on's records: one recipient, the recipient list, and the two
// records the add-on keeps inside the host's job data. Plain data with fixed
// little-endian layouts, byte-exact in every build.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int FaxTextField = 31;  // names and fax numbers: 30 characters and a zero
constexpr int MaxRecipients = 50;
constexpr int MaxDestinations = 20;

// Communication modes: positions in the mode lists (string table 1050 to 1052).
constexpr std::int32_t CommModeG3Auto = 0;
constexpr std::int32_t CommModeF4800 = 1;
constexpr std::int32_t CommModeG4Auto = 2;

constexpr char SendModeNormal = '0';
constexpr char SendModeRelay = '1';
constexpr char SendModeSecure = '4';

#pragma pack(push, 1)
struct FaxRecipient {
  char name[31];                  // 0
  char faxNumber[31];             // 31: number, or a 3-character speed-dial code
  std::uint8_t reserved62[2];     // 62
  std::int32_t commMode;          // 64
  char sendMode;                  // 68: '0', '4' secure mailbox, '1' relay
  char mailboxId[4];              // 69
  char mailboxPassword[5];        // 73
  std::uint8_t reserved78[2];     // 78
  char relayStationId[3];         // 80
  char printAtRelay;              // 83: '1' the relay station prints too
  std::int32_t destinationCount;  // 84
  char destinations[60];          // 88: 3-character codes, packed
  std::uint8_t reserved148[40];   // 148
  std::int32_t isSpeedDial;       // 188
  char fCode[21];                 // 192
  char fCodePassword[21];         // 213
  std::uint8_t reserved234[2];    // 234
};

struct RecipientList {
  std::int32_t count;
  FaxRecipient entries[MaxRecipients];
};

struct FaxDocSettings {
  std::int32_t outputMode;  // 0: mirror of the host's output mode
  std::int32_t resolution;  // 4: 0 normal, 1 fine, 2 superfine 400, 3 superfine 600
  std::int32_t report;      // 8: 0 always, 1 on error, 2 never
  std::int32_t header;      // 12: 1 send the header
  char jobClientId[101];    // 16
  char userId[25];          // 117
  char holdKey[5];          // 142: secure print's hold key, at most 4 characters
  char documentName[25];    // 147
};

struct FaxSendSettings {
  std::int32_t delayedSend;  // 0: 1 on
  std::int32_t sendHour;     // 4
  std::int32_t sendMinute;   // 8
  RecipientList recipients;  // 12
};
#pragma pack(pop)

static_assert(sizeof(FaxRecipient) == 236);
static_assert(offsetof(FaxRecipient, faxNumber) == 31);
static_assert(offsetof(FaxRecipient, commMode) == 64);
static_assert(offsetof(FaxRecipient, sendMode) == 68);
static_assert(offsetof(FaxRecipient, mailboxId) == 69);
static_assert(offsetof(FaxRecipient, mailboxPassword) == 73);
static_assert(offsetof(FaxRecipient, relayStationId) == 80);
static_assert(offsetof(FaxRecipient, printAtRelay) == 83);
static_assert(offsetof(FaxRecipient, destinationCount) == 84);
static_assert(offsetof(FaxRecipient, destinations) == 88);
static_assert(offsetof(FaxRecipient, isSpeedDial) == 188);
static_assert(offsetof(FaxRecipient, fCode) == 192);
static_assert(offsetof(FaxRecipient, fCodePassword) == 213);
static_assert(sizeof(RecipientList) == 11804);
static_assert(offsetof(RecipientList, entries) == 4);
static_assert(sizeof(FaxDocSettings) == 172);
static_assert(offsetof(FaxDocSettings, jobClientId) == 16);
static_assert(offsetof(FaxDocSettings, userId) == 117);
static_assert(offsetof(FaxDocSettings, holdKey) == 142);
static_assert(offsetof(FaxDocSettings, documentName) == 147);
static_assert(sizeof(FaxSendSettings) == 11816);
static_assert(offsetof(FaxSendSettings, recipients) == 12);

// The template of every new recipient: G3 auto, normal transmission, no
// F-code, no speed dial.
extern const FaxRecipient DefaultFaxRecipient;
// Record A's default: output mode 0, resolution fine, report on error, header on.
extern const FaxDocSettings DefaultFaxDS;
// Record C's default: no delayed send, no recipients.
extern const FaxSendSettings DefaultFaxSS;
