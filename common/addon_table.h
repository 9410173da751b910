// The add-on table each add-on library hands the host driver: record sizes,
// record defaults and the callbacks the host calls.
#pragma once
#include <cstddef>
#include <cstdint>

struct HostContext;
struct HostWriter;
struct FaxDocSettings;

constexpr std::int32_t AddOnTableMagic = 1235;
constexpr std::int32_t FaxAddOnId = 1388;

// Slot 14: the host builds its property sheet.
using PagesCallback = std::int32_t (*)(HostContext* context, void* pageSheet, void* jobData);
// Slot 16: the host writes the job header or trailer (the phases of host_protocol.h).
using WriteCallback = std::int32_t (*)(HostContext* context, HostWriter* writer, void* jobData, std::int32_t ignored,
                                       std::int32_t addOnId, std::int32_t phase, std::int32_t suppress,
                                       FaxDocSettings* docSettings, std::int32_t ignored2);
// Slot 19: a document event of the application (host_protocol.h).
using DocumentEventCallback = std::int32_t (*)(HostContext* context, void* printer, void* dc, std::int32_t event,
                                               std::int32_t inSize, void* in, std::int32_t outSize, void* out);

// 22 slots of 32 bits in the 32-bit build; the pointer slots widen in the
// 64-bit build.
struct AddOnTable {
  std::int32_t magic;                           // slot 0
  std::int32_t tableSize;                       // slot 1
  std::int32_t constantOne;                     // slot 2
  std::int32_t addOnId;                         // slot 3
  std::int32_t recordASize;                     // slot 4: FaxDocSettings
  std::int32_t recordBSize;                     // slot 5
  std::int32_t recordCSize;                     // slot 6: FaxSendSettings
  const void* recordADefault;                   // slot 7
  const void* recordBDefault;                   // slot 8
  const void* recordCDefault;                   // slot 9
  const void* noService10[4];                   // slots 10 to 13
  PagesCallback pagesCallback;                  // slot 14
  const void* noService15;                      // slot 15
  WriteCallback writeCallback;                  // slot 16
  const void* noService17[2];                   // slots 17, 18
  DocumentEventCallback documentEventCallback;  // slot 19
  const void* noService20[2];                   // slots 20, 21
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(AddOnTable) == 88);
static_assert(offsetof(AddOnTable, magic) == 0);
static_assert(offsetof(AddOnTable, tableSize) == 4);
static_assert(offsetof(AddOnTable, constantOne) == 8);
static_assert(offsetof(AddOnTable, addOnId) == 12);
static_assert(offsetof(AddOnTable, recordASize) == 16);
static_assert(offsetof(AddOnTable, recordBSize) == 20);
static_assert(offsetof(AddOnTable, recordCSize) == 24);
static_assert(offsetof(AddOnTable, recordADefault) == 28);
static_assert(offsetof(AddOnTable, recordBDefault) == 32);
static_assert(offsetof(AddOnTable, recordCDefault) == 36);
static_assert(offsetof(AddOnTable, noService10) == 40);
static_assert(offsetof(AddOnTable, pagesCallback) == 56);
static_assert(offsetof(AddOnTable, noService15) == 60);
static_assert(offsetof(AddOnTable, writeCallback) == 64);
static_assert(offsetof(AddOnTable, noService17) == 68);
static_assert(offsetof(AddOnTable, documentEventCallback) == 76);
static_assert(offsetof(AddOnTable, noService20) == 80);
#endif

// Both add-ons export GetFuncTable under this name.
using GetFuncTableEntry = const AddOnTable* (*)();
