// The job monitor bridge against a fake monitor library of our own, found
// through registry.reg in a temporary Windows directory.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_monitor.h"
#include "fax_records.h"
#include "job_monitor/job_monitor.h"
#include "plat/system.h"
#include "support/scratch_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first: 812 is 0x32C and becomes 2C 03 00 00.
void PutInt(Bytes& bytes, std::size_t offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Writes no terminator, so the target bytes must already be zero.
void PutText(Bytes& bytes, std::size_t offset, const char* text) {
  std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

// Copies the bytes out, since the offset need not be aligned for an int. It reads in the machine's
// own order, which matches PutInt on a little-endian machine.
std::int32_t IntAt(const unsigned char* bytes, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, bytes + offset, 4);
  return value;
}

constexpr char Port[] = "IP_192.168.1.20";
constexpr char Printer[] = "Kontor \xD6st";          // "Kontor Öst"
constexpr char Document[] = "Offert m\xE5ndag.doc";  // "Offert måndag.doc"
constexpr char UserAnsi[] = "\xC5sa Berg";           // "Åsa Berg"
// The 0 is the reserved argument of the first call; each 7 is the handle that the fake returned
// from it. The order matters: identifiers before data, data before start, release last.
constexpr char FullRoundCalls[] =
    "TvnInitializeTrovan(0) TvnCreateClientId(7) TvnCreateJobId(7) TvnSetTvnDataEx(7) "
    "TvnExecTrovan(7) TvnUnInitializeTrovan(7) ";

class JobMonitorTest : public ::testing::Test {
 public:
  void SetUp() override { plat::SetSetting("PLOV_USER_NAME", "\xC3\x85sa Berg"); }
  void TearDown() override {
    releaseOwnHandle();
    plat::ClearSetting("PLOV_USER_NAME");
  }

  // The monitor program, a copy of the given build of the API library and the
  // registry entries naming both. The test keeps the library loaded itself
  // so that what the fake saw outlives the bridge's release.
  void install(const char* libraryBuild) {
    std::filesystem::copy_file(libraryBuild, apiPath());
    // Opening the same file again yields the same loaded object, so the state seen through fake_
    // is the one that the bridge's calls change.
    own_ = dlopen(apiPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(own_, nullptr) << dlerror();
    auto control = reinterpret_cast<FakeMonitorControlProc>(dlsym(own_, "FakeMonitorControl"));
    ASSERT_NE(control, nullptr);
    fake_ = control();
    // An empty file will do: the bridge needs the program to exist, and starting it is left to the
    // library, which here only notes the call.
    windowsDir.write("trovan.exe", "");
    writeRegistry("SOFTWARE\\Tesk\\Brightloom\\Client\\Trovan", windowsDir.file("trovan.exe"), apiPath());
  }
  // fake_ points into the library, so it is cleared together with the handle. Calling this twice
  // does no harm, which lets a test release early and TearDown still run.
  void releaseOwnHandle() {
    if (own_) dlclose(own_);
    own_ = nullptr;
    fake_ = nullptr;
  }
  void writeRegistry(const std::string& key, const std::string& program, const std::string& api) {
    // The key's default value names the monitor program and TvnApi names the library.
    windowsDir.write("registry.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\" + key + "]\n@=\"" + program +
                                         "\"\n\"TvnApi\"=\"" + api + "\"\n");
  }
  std::string apiPath() const { return windowsDir.file("tvnapi.so"); }
  bool apiLoaded() const {
    // RTLD_NOLOAD loads nothing, but if the library is already there it returns a handle that
    // counts as one more use. That use is given back at once, or the question itself would keep
    // the library loaded.
    void* loaded = dlopen(apiPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (loaded) dlclose(loaded);
    return loaded != nullptr;
  }

  ScratchWindowsDir windowsDir;
  void* own_ = nullptr;
  FakeMonitorState* fake_ = nullptr;
};

// One event's work as the document event hook does it.
struct MonitorRound {
  FaxDocSettings docSettings = DefaultFaxDS;
  MonitorBlock* block = AllocMonitorBlock();
  // 0 stands for having no monitor; a failed open leaves it so.
  TvnHandle handle = 0;
  ~MonitorRound() { FreeMonitorBlock(block); }
};

TEST_F(JobMonitorTest, AFaxJobReachesTheMonitorByteForByteAndTheLibraryIsReleased) {
  install(FAKE_MONITOR_FULL);
  MonitorRound round;
  ASSERT_NE(round.block, nullptr);

  // Opening fills in two texts: the client and job identifiers joined with a dot for the document
  // settings, and the job identifier alone for the record, checked below at offset 272.
  OpenMonitorJob(round.handle, round.docSettings.jobClientId, round.block->destination.jobId);
  EXPECT_EQ(round.handle, 7);
  EXPECT_STREQ(round.docSettings.jobClientId, "CLIENT42.JOB-0001");
  EXPECT_EQ(MonitorUseCount(), 1);

  TvnDataDestination& destination = round.block->destination;
  // The caller sets the fax fields between open and submit; submitting adds the port, printer,
  // document, user and time.
  destination.faxFlag = 1;
  destination.optionFlag = 0;
  std::strcpy(destination.numberSummary, "0701234567 ...");
  std::strcpy(destination.nameSummary, "Anna Ek and 1 others");
  // The clock may tick during the call, so the time in the record is only required to lie between
  // these two readings.
  const std::int32_t before = static_cast<std::int32_t>(std::time(nullptr));
  SubmitMonitorJob(round.handle, round.block, Port, Printer, Document);
  const std::int32_t after = static_cast<std::int32_t>(std::time(nullptr));
  CloseMonitorJob(round.handle);

  EXPECT_STREQ(fake_->calls, FullRoundCalls);
  EXPECT_EQ(MonitorUseCount(), 0);
  // Closing the last use also drops the entry points, so a lookup finds nothing.
  EXPECT_EQ(MonitorEntry(TvnEntry::InitializeTrovan), nullptr);

  // Starts as zeros, so the unused tail of each text field is compared too: after the port text at
  // 16, each byte up to the printer at 276 must be 0.
  Bytes header(sizeof(TvnDataHeader));
  PutInt(header, 0, sizeof(TvnDataHeader));
  PutInt(header, 4, 1);
  PutInt(header, 8, 3);
  PutInt(header, 12, 11);
  PutText(header, 16, Port);
  PutText(header, 276, Printer);
  PutText(header, 532, UserAnsi);
  const std::size_t address = offsetof(TvnDataHeader, firstDestination);
  // The address differs from run to run, so it is taken over from what the fake saw. Whether it is
  // right is checked by destinationBehindHeader.
  std::memcpy(header.data() + address, fake_->header + address, sizeof(void*));
  EXPECT_EQ(Bytes(fake_->header, fake_->header + sizeof fake_->header), header);
  EXPECT_TRUE(fake_->destinationBehindHeader);

  const std::int32_t submitted = IntAt(fake_->destination, 8);
  EXPECT_GE(submitted, before);
  EXPECT_LE(submitted, after);
  // The submission time is first checked against its bounds and then copied in, which leaves the
  // other bytes to be compared exactly.
  Bytes record(812);
  PutInt(record, 0, 812);
  PutInt(record, 4, 1);
  PutInt(record, 8, submitted);
  PutText(record, 12, Port);
  PutText(record, 272, "JOB-0001");
  PutText(record, 336, Document);
  PutText(record, 596, "Anna Ek and 1 others");
  PutText(record, 628, "0701234567 ...");
  EXPECT_EQ(Bytes(fake_->destination, fake_->destination + sizeof fake_->destination), record);
}

TEST_F(JobMonitorTest, WithoutTheExtendedFormTheRecordIsConvertedToTheOlderForm) {
  install(FAKE_MONITOR_BASIC);
  MonitorRound round;
  ASSERT_NE(round.block, nullptr);
  OpenMonitorJob(round.handle, round.docSettings.jobClientId, round.block->destination.jobId);
  ASSERT_EQ(round.handle, 7);
  TvnDataDestination& destination = round.block->destination;
  destination.optionFlag = 1;
  std::strcpy(destination.binName, "Sidoutmatningsfack");
  SubmitMonitorJob(round.handle, round.block, Port, Printer, Document);
  CloseMonitorJob(round.handle);

  EXPECT_STREQ(fake_->calls,
               "TvnInitializeTrovan(0) TvnCreateClientId(7) TvnCreateJobId(7) TvnSetTvnData(7) "
               "TvnExecTrovan(7) TvnUnInitializeTrovan(7) ");
  EXPECT_EQ(MonitorUseCount(), 0);

  Bytes header(sizeof(TvnDataHeaderV1));
  PutInt(header, 0, 1);
  PutInt(header, 4, 2);
  PutInt(header, 8, 11);
  PutText(header, 12, Port);
  PutText(header, 272, Printer);
  std::memcpy(header.data() + 528, fake_->olderHeader + 528, sizeof(void*));
  EXPECT_EQ(Bytes(fake_->olderHeader, fake_->olderHeader + sizeof fake_->olderHeader), header);
  EXPECT_TRUE(fake_->olderDestinationBehindHeader);

  Bytes record(660);
  PutInt(record, 0, 660);
  PutInt(record, 8, IntAt(fake_->olderDestination, 8));
  PutText(record, 12, Port);
  PutText(record, 272, "JOB-0001");
  PutText(record, 336, Document);
  EXPECT_EQ(Bytes(fake_->olderDestination, fake_->olderDestination + sizeof fake_->olderDestination), record);
  EXPECT_NE(IntAt(fake_->olderDestination, 8), 0);
}

TEST_F(JobMonitorTest, TheOlderFormCountsAsFaxOnlyTheFlagValueSix) {
  install(FAKE_MONITOR_BASIC);
  const struct {
    std::int32_t faxFlag;
    std::int32_t older;
  } cases[] = {{0, 0}, {1, 0}, {6, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faxFlag);
    MonitorRound round;
    ASSERT_NE(round.block, nullptr);
    OpenMonitorJob(round.handle, round.docSettings.jobClientId, round.block->destination.jobId);
    round.block->destination.faxFlag = c.faxFlag;
    SubmitMonitorJob(round.handle, round.block, Port, Printer, Document);
    CloseMonitorJob(round.handle);
    EXPECT_EQ(IntAt(fake_->olderDestination, 4), c.older);
  }
}

TEST_F(JobMonitorTest, ARejectedRecordDoesNotStartTheMonitorButReleasesTheLibrary) {
  install(FAKE_MONITOR_FULL);
  // The fake refuses the record. TvnExecTrovan must then be missing from the calls, while closing
  // still has to release the handle.
  fake_->setDataResult = 0;
  MonitorRound round;
  ASSERT_NE(round.block, nullptr);
  OpenMonitorJob(round.handle, round.docSettings.jobClientId, round.block->destination.jobId);
  SubmitMonitorJob(round.handle, round.block, Port, Printer, Document);
  CloseMonitorJob(round.handle);
  EXPECT_STREQ(fake_->calls,
               "TvnInitializeTrovan(0) TvnCreateClientId(7) TvnCreateJobId(7) TvnSetTvnDataEx(7) "
               "TvnUnInitializeTrovan(7) ");
  EXPECT_EQ(MonitorUseCount(), 0);
}

TEST_F(JobMonitorTest, TheLibraryIsLoadedOnlyBetweenOpenAndClose) {
  install(FAKE_MONITOR_FULL);
  // The test's own handle would keep the library loaded throughout and hide a missing release.
  // Afterwards fake_ is null, so this test can't look at the calls.
  releaseOwnHandle();
  ASSERT_FALSE(apiLoaded());
  MonitorRound round;
  ASSERT_NE(round.block, nullptr);
  OpenMonitorJob(round.handle, round.docSettings.jobClientId, round.block->destination.jobId);
  ASSERT_EQ(round.handle, 7);
  EXPECT_TRUE(apiLoaded());
  SubmitMonitorJob(round.handle, round.block, Port, Printer, Document);
  CloseMonitorJob(round.handle);
  EXPECT_FALSE(apiLoaded());
  EXPECT_EQ(MonitorUseCount(), 0);
}

// Every way a monitor can fail to open: the job goes on without one.
struct FailureCase {
  const char* name;
  const char* libraryBuild;
  void (*arrange)(JobMonitorTest& test);
  const char* calls;  // what the library saw
};

const FailureCase failureCases[] = {
    {"RegistryKeyMissing", FAKE_MONITOR_FULL,
     [](JobMonitorTest& t) {
       t.writeRegistry("SOFTWARE\\Tesk\\Brightloom\\Client", t.windowsDir.file("trovan.exe"), t.apiPath());
     },
     ""},
    {"ProgramFileMissing", FAKE_MONITOR_FULL,
     [](JobMonitorTest& t) { std::filesystem::remove(t.windowsDir.file("trovan.exe")); }, ""},
    {"LibraryCannotLoad", FAKE_MONITOR_FULL,
     [](JobMonitorTest& t) {
       t.windowsDir.write("broken.so", "no library");
       t.writeRegistry("SOFTWARE\\Tesk\\Brightloom\\Client\\Trovan", t.windowsDir.file("trovan.exe"),
                       t.windowsDir.file("broken.so"));
     },
     ""},
    {"RequiredEntryPointMissing", FAKE_MONITOR_NO_SET_JOB_ID, [](JobMonitorTest&) {}, ""},
    {"InitializationReturnsZero", FAKE_MONITOR_FULL, [](JobMonitorTest& t) { t.fake_->initializeResult = 0; },
     "TvnInitializeTrovan(0) "},
    {"IdentifiersDoNotFit", FAKE_MONITOR_FULL, [](JobMonitorTest& t) { std::memset(t.fake_->clientId, 'C', 95); },
     "TvnInitializeTrovan(0) TvnCreateClientId(7) TvnCreateJobId(7) TvnUnInitializeTrovan(7) "},
};

class MonitorFailure : public JobMonitorTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MonitorFailure, LeavesTheJobWithoutMonitorAndNothingLoaded) {
  install(GetParam().libraryBuild);
  GetParam().arrange(*this);
  MonitorRound round;
  ASSERT_NE(round.block, nullptr);
  // An identifier left from an earlier job. A failed open must clear the whole field to zeros, not
  // just end the text early, or the old identifier would stay with this job.
  std::strcpy(round.docSettings.jobClientId, "OLD.ID");

  OpenMonitorJob(round.handle, round.docSettings.jobClientId, round.block->destination.jobId);
  EXPECT_EQ(round.handle, 0);
  EXPECT_EQ(Bytes(std::begin(round.docSettings.jobClientId), std::end(round.docSettings.jobClientId)),
            Bytes(sizeof round.docSettings.jobClientId));
  EXPECT_EQ(MonitorUseCount(), 0);
  EXPECT_EQ(MonitorEntry(TvnEntry::InitializeTrovan), nullptr);
  // Readable after the failure because the test still holds its own handle to the library.
  EXPECT_STREQ(fake_->calls, GetParam().calls);
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(JobMonitor, MonitorFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
