// Records of the host driver that the add-ons read (and in places stamp) at
// fixed byte offsets. The host owns them; their other bytes are the host's.
#pragma once
#include <cstddef>
#include <cstdint>

#include "addon_table.h"
#include "plat/types.h"

// The procedure of an add-on's property page.
using PageProc = plat::LResult (*)(plat::Wnd window, unsigned msg, plat::WParam wParam, plat::LParam lParam);
// The host's page service: (page-sheet argument, page table, 0, instance,
// instance, page procedure, 0, 0, 0).
using PageService = std::int32_t (*)(void* pageSheet, const void* pageTable, std::int32_t zero, plat::Instance instance,
                                     plat::Instance resourceInstance, PageProc proc, std::int32_t zero1,
                                     std::int32_t zero2, std::int32_t zero3);

struct HostServiceTable {
  const void* hostServices[14];  // bytes 0 to 55
  PageService addPages;          // byte 56
};

struct ModuleControlBlock {  // 40 bytes in the 32-bit build
  std::uint8_t hostBytes[16];
  const AddOnTable* table;     // 16
  std::int32_t recordAOffset;  // 20: FaxDocSettings in HostJobData
  std::int32_t recordBOffset;  // 24
  std::int32_t recordCOffset;  // 28: FaxSendSettings in HostJobData
  std::uint8_t hostBytes2[8];
};

struct HostContext {
  std::uint8_t hostBytes[44];
  std::int32_t blockCount;  // 44
  std::uint8_t hostBytes2[36];
  const HostServiceTable* services;  // 84
  std::uint8_t hostBytes3[132];
  ModuleControlBlock blocks[];  // 220: blockCount entries
};

// The host's private job data. Its size comes from escape 15002; these are
// the fields the add-ons use, all 32-bit integers.
struct HostJobData {
  std::uint8_t hostBytes[548];
  std::int32_t printerSettingsOffset;  // 548: HostPrinterSettings from the start
  std::int32_t jobControlOffset;       // 552: HostJobControl from the start
  std::uint8_t hostBytes2[16];
  std::int32_t copyCount;  // 572
  std::uint8_t hostBytes3[16];
  std::int32_t quantityAlways;  // 592
  std::uint8_t hostBytes4[44];
  std::int32_t outputBin;  // 640: 0 to 3
  std::uint8_t hostBytes5[1156];
  std::int32_t outputMode;  // 1800: 1 secure, 2 sample, 3 fax
  std::int32_t optionWord;  // 1804
  std::int32_t jobMonitor;  // 1808: 1 = enabled
};

constexpr std::int32_t OutputModeSecure = 1;
constexpr std::int32_t OutputModeSample = 2;
constexpr std::int32_t OutputModeFax = 3;

struct HostPrinterSettings {
  std::uint8_t hostBytes[4];
  std::int32_t quantityMaster;  // 4
  std::uint8_t hostBytes2[668];
  std::int32_t quantityOneCopyBin1;    // 676
  std::int32_t g4Offered;              // 680
  std::int32_t quantityOneCopyOption;  // 684
  std::uint8_t hostBytes3[4];
  std::int32_t faxPageOffered;  // 692
  std::uint8_t hostBytes4[60];
  char accountStamp[32];  // 756: user "\" computer, at most 31 characters
  std::uint8_t hostBytes5[44];
  std::int32_t extendedSpeedDial;  // 832: speed dials to 999, else 200
};

struct HostJobControl {
  std::uint8_t hostBytes[164];
  std::int32_t leaveJobAlone;  // 164
};

struct HostWriter;
// The host's output writer: appends bytes to the job stream in call order.
using WriteEntry = std::int32_t (*)(HostWriter* writer, std::int32_t one, const void* bytes, std::int32_t count);
struct HostWriter {
  std::uint8_t hostBytes[64];
  WriteEntry write;  // 64
  std::uint8_t hostBytes2[168];
  char documentName[32];  // 236: the render add-on uses at most 24 bytes
};

static_assert(offsetof(HostJobData, printerSettingsOffset) == 548);
static_assert(offsetof(HostJobData, jobControlOffset) == 552);
static_assert(offsetof(HostJobData, copyCount) == 572);
static_assert(offsetof(HostJobData, quantityAlways) == 592);
static_assert(offsetof(HostJobData, outputBin) == 640);
static_assert(offsetof(HostJobData, outputMode) == 1800);
static_assert(offsetof(HostJobData, optionWord) == 1804);
static_assert(offsetof(HostJobData, jobMonitor) == 1808);
static_assert(offsetof(HostPrinterSettings, quantityMaster) == 4);
static_assert(offsetof(HostPrinterSettings, quantityOneCopyBin1) == 676);
static_assert(offsetof(HostPrinterSettings, g4Offered) == 680);
static_assert(offsetof(HostPrinterSettings, quantityOneCopyOption) == 684);
static_assert(offsetof(HostPrinterSettings, faxPageOffered) == 692);
static_assert(offsetof(HostPrinterSettings, accountStamp) == 756);
static_assert(offsetof(HostPrinterSettings, extendedSpeedDial) == 832);
static_assert(offsetof(HostJobControl, leaveJobAlone) == 164);

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(HostServiceTable, addPages) == 56);
static_assert(sizeof(ModuleControlBlock) == 40);
static_assert(offsetof(ModuleControlBlock, table) == 16);
static_assert(offsetof(ModuleControlBlock, recordAOffset) == 20);
static_assert(offsetof(ModuleControlBlock, recordBOffset) == 24);
static_assert(offsetof(ModuleControlBlock, recordCOffset) == 28);
static_assert(offsetof(HostContext, blockCount) == 44);
static_assert(offsetof(HostContext, services) == 84);
static_assert(offsetof(HostContext, blocks) == 220);
static_assert(offsetof(HostWriter, write) == 64);
static_assert(offsetof(HostWriter, documentName) == 236);
#endif

// The host data's records located through a control block.
template <typename Record>
Record* RecordAt(void* jobData, std::int32_t offset) {
  return reinterpret_cast<Record*>(static_cast<std::uint8_t*>(jobData) + offset);
}
