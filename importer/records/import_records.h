// The records the import program writes into the exchange file. The program
// links nothing of the add-ons, so it keeps its own copies of their layouts:
// the standard full record is byte for byte a FaxRecipient of the UI add-on;
// the compact one belongs to the earlier, smaller recipient entry. Which of
// the two the program writes is fixed when it is built (PLOV_COMPACT_LAYOUT).
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>

constexpr int RecordTextField = 31;  // names and fax numbers: 30 characters and a zero
constexpr int RecordTextChars = 30;
constexpr int MaxRelayDestinations = 20;

#pragma pack(push, 1)
// Name and number only: every source but the speed-dial list.
struct ShortRecord {
  char name[31];       // 0
  char faxNumber[31];  // 31
};

struct StandardRecord {
  char name[31];                  // 0
  char faxNumber[31];             // 31
  std::uint8_t reserved62[2];     // 62
  std::int32_t commMode;          // 64: 0 G3 auto, 1 F4800, 2 G4 auto
  char sendMode;                  // 68: '0' normal, '1' relay, '4' secure mailbox
  char mailboxId[4];              // 69
  char mailboxPassword[5];        // 73
  std::uint8_t reserved78[2];     // 78
  char relayStationId[3];         // 80
  char printAtRelay;              // 83
  std::int32_t destinationCount;  // 84
  char destinations[60];          // 88: 3-byte codes, packed
  std::uint8_t reserved148[40];   // 148
  std::int32_t isSpeedDial;       // 188: always 0 for an import
  char fCode[21];                 // 192
  char fCodePassword[21];         // 213
  std::uint8_t reserved234[2];    // 234
};

struct CompactRecord {
  char name[31];                   // 0
  char faxNumber[31];              // 31
  std::uint16_t commMode;          // 62
  char sendMode;                   // 64
  char mailboxId[4];               // 65
  char mailboxPassword[5];         // 69
  char relayStationId[3];          // 74
  char printAtRelay;               // 77
  std::uint16_t destinationCount;  // 78
  char destinations[60];           // 80
  std::uint8_t reserved140[2];     // 140
  char fCode[21];                  // 142
  char fCodePassword[21];          // 163
};
#pragma pack(pop)

static_assert(sizeof(ShortRecord) == 62);
static_assert(offsetof(ShortRecord, faxNumber) == 31);

static_assert(sizeof(StandardRecord) == 236);
static_assert(offsetof(StandardRecord, faxNumber) == 31);
static_assert(offsetof(StandardRecord, commMode) == 64);
static_assert(offsetof(StandardRecord, sendMode) == 68);
static_assert(offsetof(StandardRecord, mailboxId) == 69);
static_assert(offsetof(StandardRecord, mailboxPassword) == 73);
static_assert(offsetof(StandardRecord, relayStationId) == 80);
static_assert(offsetof(StandardRecord, printAtRelay) == 83);
static_assert(offsetof(StandardRecord, destinationCount) == 84);
static_assert(offsetof(StandardRecord, destinations) == 88);
static_assert(offsetof(StandardRecord, isSpeedDial) == 188);
static_assert(offsetof(StandardRecord, fCode) == 192);
static_assert(offsetof(StandardRecord, fCodePassword) == 213);

static_assert(sizeof(CompactRecord) == 184);
static_assert(offsetof(CompactRecord, faxNumber) == 31);
static_assert(offsetof(CompactRecord, commMode) == 62);
static_assert(offsetof(CompactRecord, sendMode) == 64);
static_assert(offsetof(CompactRecord, mailboxId) == 65);
static_assert(offsetof(CompactRecord, mailboxPassword) == 69);
static_assert(offsetof(CompactRecord, relayStationId) == 74);
static_assert(offsetof(CompactRecord, printAtRelay) == 77);
static_assert(offsetof(CompactRecord, destinationCount) == 78);
static_assert(offsetof(CompactRecord, destinations) == 80);
static_assert(offsetof(CompactRecord, fCode) == 142);
static_assert(offsetof(CompactRecord, fCodePassword) == 163);

#if PLOV_COMPACT_LAYOUT
using FullRecord = CompactRecord;
using RecordCount = std::uint16_t;  // the file's count and the selection's
#else
using FullRecord = StandardRecord;
using RecordCount = std::int32_t;
#endif

// A number of records as the file's count holds it.
inline RecordCount ClampCount(std::size_t count) {
  constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<RecordCount>::max());
  return static_cast<RecordCount>(count < largest ? count : largest);
}

// The template every full record starts from: all zero but the send mode
// and the relay print flag, which hold '0'.
inline FullRecord DefaultFullRecord() {
  FullRecord record{};
  record.sendMode = '0';
  record.printAtRelay = '0';
  return record;
}
