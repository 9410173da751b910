// The job records handed to the Trovan job monitor library. They cross into
// that library and are laid out byte for byte; text is 8-bit and
// zero-terminated. In the 32-bit build they follow the monitor's layouts
// exactly; in the 64-bit build the address fields widen to 8 bytes at their
// natural alignment, which moves what follows them.
#pragma once
#include <cstddef>
#include <cstdint>

struct TvnDataDestination;
struct TvnDataDestinationV1;

// The job record's head, as the extended form TvnSetTvnDataEx takes it.
struct TvnDataHeader {
  std::int32_t size;                     // 0: sizeof(TvnDataHeader)
  std::int32_t destinationCount;         // 4: 1
  std::int32_t kind;                     // 8: 3
  std::int32_t constant;                 // 12: 11
  char portName[260];                    // 16
  char printerName[256];                 // 276
  char userName[64];                     // 532
  TvnDataDestination* firstDestination;  // 596: the record right behind the header
};

// One destination of the job: the printed or faxed document.
struct TvnDataDestination {
  std::int32_t size;            // 0: 812
  std::int32_t faxFlag;         // 4: 1 fax job, 0 other job
  std::int32_t submissionTime;  // 8: seconds since 1970-01-01 UTC
  char portName[260];           // 12
  char jobId[64];               // 272: from TvnCreateJobId
  char documentName[260];       // 336
  char nameSummary[32];         // 596: fax jobs only
  char numberSummary[32];       // 628: fax jobs only
  std::int32_t optionFlag;      // 660: other jobs: 1 when the host option word is above 0
  std::int32_t zero664;         // 664
  char zero668[64];             // 668
  char binName[80];             // 732: other jobs only
};

// The monitor block: a header and its one destination, in one zero-filled
// block of shareable memory.
struct MonitorBlock {
  TvnDataHeader header;
  TvnDataDestination destination;
};

// The older form TvnSetTvnData takes, built from a monitor block.
struct TvnDataHeaderV1 {
  std::int32_t destinationCount;           // 0
  std::int32_t kind;                       // 4: 2 when the header's kind is 3, else 0
  std::int32_t constant;                   // 8
  char portName[260];                      // 12
  char printerName[256];                   // 272
  TvnDataDestinationV1* firstDestination;  // 528: the records right behind the header
};

struct TvnDataDestinationV1 {
  std::int32_t size;            // 0: 660
  std::int32_t faxFlag;         // 4: 1 when the destination's fax flag holds 6
  std::int32_t submissionTime;  // 8
  char portName[260];           // 12
  char jobId[64];               // 272
  char documentName[260];       // 336
  char nameSummary[32];         // 596
  char numberSummary[32];       // 628
};

constexpr std::int32_t TvnHeaderKind = 3;
constexpr std::int32_t TvnHeaderConstant = 11;
constexpr std::int32_t TvnHeaderV1Kind = 2;
// The destination fax flag the older form reports as a fax destination.
constexpr std::int32_t TvnV1FaxFlagSource = 6;

static_assert(sizeof(TvnDataDestination) == 812);
static_assert(offsetof(TvnDataDestination, faxFlag) == 4);
static_assert(offsetof(TvnDataDestination, submissionTime) == 8);
static_assert(offsetof(TvnDataDestination, portName) == 12);
static_assert(offsetof(TvnDataDestination, jobId) == 272);
static_assert(offsetof(TvnDataDestination, documentName) == 336);
static_assert(offsetof(TvnDataDestination, nameSummary) == 596);
static_assert(offsetof(TvnDataDestination, numberSummary) == 628);
static_assert(offsetof(TvnDataDestination, optionFlag) == 660);
static_assert(offsetof(TvnDataDestination, zero664) == 664);
static_assert(offsetof(TvnDataDestination, zero668) == 668);
static_assert(offsetof(TvnDataDestination, binName) == 732);

static_assert(sizeof(TvnDataDestinationV1) == 660);
static_assert(offsetof(TvnDataDestinationV1, faxFlag) == 4);
static_assert(offsetof(TvnDataDestinationV1, submissionTime) == 8);
static_assert(offsetof(TvnDataDestinationV1, portName) == 12);
static_assert(offsetof(TvnDataDestinationV1, jobId) == 272);
static_assert(offsetof(TvnDataDestinationV1, documentName) == 336);
static_assert(offsetof(TvnDataDestinationV1, nameSummary) == 596);
static_assert(offsetof(TvnDataDestinationV1, numberSummary) == 628);

static_assert(offsetof(TvnDataHeader, destinationCount) == 4);
static_assert(offsetof(TvnDataHeader, kind) == 8);
static_assert(offsetof(TvnDataHeader, constant) == 12);
static_assert(offsetof(TvnDataHeader, portName) == 16);
static_assert(offsetof(TvnDataHeader, printerName) == 276);
static_assert(offsetof(TvnDataHeader, userName) == 532);

static_assert(offsetof(TvnDataHeaderV1, kind) == 4);
static_assert(offsetof(TvnDataHeaderV1, constant) == 8);
static_assert(offsetof(TvnDataHeaderV1, portName) == 12);
static_assert(offsetof(TvnDataHeaderV1, printerName) == 272);
static_assert(offsetof(TvnDataHeaderV1, firstDestination) == 528);

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(TvnDataHeader, firstDestination) == 596);
static_assert(sizeof(TvnDataHeader) == 600);
static_assert(sizeof(TvnDataHeaderV1) == 532);
static_assert(sizeof(MonitorBlock) == 1412);
static_assert(offsetof(MonitorBlock, destination) == 600);
#else
static_assert(offsetof(TvnDataHeader, firstDestination) == 600);
static_assert(sizeof(TvnDataHeader) == 608);
static_assert(sizeof(TvnDataHeaderV1) == 536);
static_assert(sizeof(MonitorBlock) == 1424);  // 1420 used, padded to the address alignment
static_assert(offsetof(MonitorBlock, destination) == 608);
#endif
