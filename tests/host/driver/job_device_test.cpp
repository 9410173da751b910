/*
 * Drives the host's side of a print job through the GDI-style calls an add-on would make: escapes
 * that read and store the job data, the abort call, the printer query and the service that adds
 * pages to a sheet. A JobDevice wraps a JobData, which is built from a HostAddOnList, and lends
 * out a device context and a printer handle that work only while it lives. Refused calls are
 * tested beside accepted ones, with checks that a refusal changes nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "driver/host_context.h"
#include "driver/job_device.h"
#include "driver/page_service.h"
#include "host_protocol.h"
#include "plat/gdi.h"

namespace {

// Members are initialised in declaration order, and data takes list while device takes data, so
// the three must keep this order.
class JobDeviceTest : public ::testing::Test {
 protected:
  JobDeviceTest() : list(HostServices()) { list.add(ForeignAddOnTable()); }
  HostAddOnList list;
  JobData data{list};
  JobDevice device{data, {u"PLOV MFP", u"IP_10.0.0.9"}};
};

TEST_F(JobDeviceTest, EscapesAnswerAsTheAddOnsRelyOn) {
  const int size = data.size();
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size), 0);
  struct Case {
    int code, inSize;
    const void* in;
    int outSize;
    void* out;
    int result;
  };
  // The rows run in order on one buffer. The second row fills it with the job data, and the
  // refused calls after it must leave it alone, which the final comparison confirms.
  const Case cases[] = {
      {EscapeJobDataSize, 0, nullptr, 0, nullptr, size},
      {EscapeReadJobData, 0, nullptr, size, buffer.data(), 1},
      {EscapeReadJobData, 0, nullptr, size - 1, buffer.data(), -1},  // too small
      {EscapeReadJobData, 0, nullptr, size, nullptr, -1},
      {EscapeStoreJobData, size - 1, buffer.data(), 0, nullptr, -1},  // not the job data's size
      {EscapeStoreJobData, size, nullptr, 0, nullptr, -1},
      {EscapeStartPageWorkDue, 0, nullptr, 0, nullptr, 0},  // before the first page
      {15003, 0, nullptr, 0, nullptr, 0},                   // not an escape of this driver
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ExtEscape(device.dc(), c.code, c.inSize, c.in, c.outSize, c.out), c.result) << c.code;
  }
  EXPECT_EQ(std::memcmp(buffer.data(), data.bytes().data(), buffer.size()), 0);
}

// A block handed back is accepted when its record offsets are unchanged, and the altered byte can
// then be read through printerSettings().
TEST_F(JobDeviceTest, HandedBackJobDataIsStoredUnlessItMovesTheHostRecords) {
  std::vector<std::uint8_t> buffer(data.bytes());
  RecordAt<HostPrinterSettings>(buffer.data(), JobData::PrinterSettingsOffset)->accountStamp[0] = 'x';
  ASSERT_EQ(plat::ExtEscape(device.dc(), EscapeStoreJobData, data.size(), buffer.data(), 0, nullptr), 1);
  EXPECT_EQ(data.printerSettings()->accountStamp[0], 'x');

  // Each offset is tampered with on its own, in a fresh copy, so that both checks are proved
  // separately.
  for (std::int32_t HostJobData::*field : {&HostJobData::printerSettingsOffset, &HostJobData::jobControlOffset}) {
    std::vector<std::uint8_t> moved(data.bytes());
    reinterpret_cast<HostJobData*>(moved.data())->*field = 100000;
    // A marker elsewhere in the block: if it turned up in the stored data, the refused block would
    // have been copied before it was checked.
    moved[3000] = 0x5A;
    EXPECT_EQ(plat::ExtEscape(device.dc(), EscapeStoreJobData, data.size(), moved.data(), 0, nullptr), -1);
    EXPECT_NE(data.bytes()[3000], 0x5A);
  }
}

// The escape is asked once after each startPage(), so the answers are 1, 0, 0. Before the first
// page it also answers 0, as the escape table above shows.
TEST_F(JobDeviceTest, StartPageWorkIsDueAtTheFirstPageOnly) {
  std::vector<int> answers;
  for (int page = 1; page <= 3; ++page) {
    device.startPage();
    answers.push_back(plat::ExtEscape(device.dc(), EscapeStartPageWorkDue, 0, nullptr, 0, nullptr));
  }
  EXPECT_EQ(answers, (std::vector<int>{1, 0, 0}));
}

TEST_F(JobDeviceTest, AbortDocMarksTheJob) {
  EXPECT_FALSE(device.aborted());
  EXPECT_EQ(plat::AbortDoc(device.dc()), 1);
  EXPECT_TRUE(device.aborted());
}

TEST_F(JobDeviceTest, GetPrinterLevelTwoGivesNamesInTheSameBuffer) {
  std::uint32_t needed = 0;
  // The usual first call, without a buffer: it fails but reports the size to allocate.
  EXPECT_FALSE(plat::GetPrinterW(device.printer(), 2, nullptr, 0, &needed));
  // Both names follow the struct as UTF-16 with a terminator each: 8 + 1 and 11 + 1 units make 21,
  // or 42 bytes.
  const std::uint32_t expected = sizeof(plat::PrinterInfo2) + (8 + 1 + 11 + 1) * 2;
  ASSERT_EQ(needed, expected);
  // Storage in 64-bit words gives the struct's pointers their alignment; adding 7 before dividing
  // rounds up, so 50 bytes would take 7 words.
  std::vector<std::uint64_t> storage((needed + 7) / 8);
  // One byte short is refused outright, not answered with a cut-off name.
  EXPECT_FALSE(plat::GetPrinterW(device.printer(), 2, storage.data(), needed - 1, &needed));
  ASSERT_TRUE(plat::GetPrinterW(device.printer(), 2, storage.data(), needed, &needed));
  const auto* info = reinterpret_cast<const plat::PrinterInfo2*>(storage.data());
  EXPECT_EQ(std::u16string(info->printerName), u"PLOV MFP");
  EXPECT_EQ(std::u16string(info->portName), u"IP_10.0.0.9");
  const auto* begin = reinterpret_cast<const char*>(storage.data());
  // The name pointers must lead into the caller's own buffer, behind the struct, so they stay
  // valid as long as that buffer does.
  for (const char16_t* text : {info->printerName, info->portName}) {
    EXPECT_GE(reinterpret_cast<const char*>(text), begin + sizeof(plat::PrinterInfo2));
    EXPECT_LT(reinterpret_cast<const char*>(text), begin + needed);
  }
  EXPECT_FALSE(plat::GetPrinterW(device.printer(), 1, storage.data(), needed, &needed));
}

// The handles are copied out of the inner scope, so the calls after it use values whose device has
// been destroyed. They must fail with an error value.
TEST(GdiHandles, AReleasedOrForeignHandleIsRefused) {
  HostAddOnList list(HostServices());
  JobData data(list);
  plat::Hdc dc;
  plat::Hprinter printer;
  {
    JobDevice device(data, {u"P", u"Q"});
    dc = device.dc();
    printer = device.printer();
    // A printer handle is no device context.
    EXPECT_EQ(plat::ExtEscape(reinterpret_cast<plat::Hdc>(printer), EscapeJobDataSize, 0, nullptr, 0, nullptr), -1);
  }
  std::uint32_t needed = 0;
  EXPECT_EQ(plat::ExtEscape(dc, EscapeJobDataSize, 0, nullptr, 0, nullptr), -1);
  EXPECT_EQ(plat::AbortDoc(dc), -1);
  EXPECT_FALSE(plat::GetPrinterW(printer, 2, nullptr, 0, &needed));
}

TEST(PageService, RecordsThePagesAnAddOnAsksFor) {
  HostAddOnList list(HostServices());
  const PageService addPages = list.context()->services->addPages;
  ASSERT_NE(addPages, nullptr);
#if UINTPTR_MAX == 0xFFFFFFFFu
  // In the 32-bit build the service must sit at byte 56 of the services table, where an add-on
  // compiled against that layout fetches it.
  std::uint32_t entry = 0;
  std::memcpy(&entry, reinterpret_cast<const char*>(list.context()->services) + 56, 4);
  EXPECT_EQ(entry, reinterpret_cast<std::uintptr_t>(addPages));
#endif
  // The sheet's address doubles as the instance argument, giving a known pointer to look for in
  // the recorded page.
  PageSheet sheet;
  const int pageTable = 0;
  auto proc = [](plat::Wnd, unsigned, plat::WParam, plat::LParam) -> plat::LResult { return 0; };
  EXPECT_EQ(addPages(&sheet, &pageTable, 0, &sheet, nullptr, proc, 0, 0, 0), 1);
  // Without a sheet the call answers -1, and the count of one page below shows that nothing was
  // added.
  EXPECT_EQ(addPages(nullptr, &pageTable, 0, nullptr, nullptr, proc, 0, 0, 0), -1);
  ASSERT_EQ(sheet.pages.size(), 1u);
  EXPECT_EQ(sheet.pages[0].pageTable, &pageTable);
  EXPECT_EQ(sheet.pages[0].instance, &sheet);
  // The plus sign converts the lambda to a function pointer, so that it can be compared with the
  // stored one.
  EXPECT_EQ(sheet.pages[0].proc, +proc);
}

}  // namespace
