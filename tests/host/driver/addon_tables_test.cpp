/*
 * Loads the two real add-on libraries and checks the function tables they hand to a host, first
 * field by field and, in a 32-bit build, also as raw slots. The tables are then put in a host list
 * to see that the fax block is found behind another add-on, and that the callbacks do nothing when
 * the fax add-on is absent from the list. The last tests look at exported names and at the errors
 * for libraries that can't be used. The fixture loads both libraries before each of its tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "addon_lookup.h"
#include "driver/addon_library.h"
#include "driver/host_context.h"
#include "fax_records.h"
#include "host_protocol.h"
#include "support/real_addons.h"

namespace {

class AddOnTables : public ::testing::Test {
 protected:
  // The wrapper turns a fatal failure inside load() into one here, so the test body doesn't run
  // with tables that were never loaded.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(addOns.load()); }
  RealAddOns addOns;
  // These refer into addOns, which must stay declared above them. They are bound before SetUp runs
  // and see the libraries once load() has filled them in.
  const AddOnLibrary& ui = addOns.ui;
  const AddOnLibrary& render = addOns.render;
};

TEST_F(AddOnTables, BothTablesHoldTheirSlots) {
  for (const AddOnTable* t : {ui.table, render.table}) {
    EXPECT_EQ(t->magic, 1235);
    EXPECT_EQ(t->constantOne, 1);
    EXPECT_EQ(t->addOnId, 1388);
    EXPECT_EQ(t->recordASize, 172);
    EXPECT_EQ(t->recordBSize, 0);
    EXPECT_EQ(t->recordCSize, 11816);
    EXPECT_EQ(t->recordBDefault, nullptr);
    ASSERT_NE(t->recordADefault, nullptr);
    ASSERT_NE(t->recordCDefault, nullptr);
    // The whole record is compared, byte for byte, with the default the test is built with, so a
    // changed field or layout shows up here.
    EXPECT_EQ(std::memcmp(t->recordADefault, &DefaultFaxDS, sizeof DefaultFaxDS), 0);
    EXPECT_EQ(std::memcmp(t->recordCDefault, &DefaultFaxSS, sizeof DefaultFaxSS), 0);
    for (const void* p : t->noService10) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(t->noService15, nullptr);
    for (const void* p : t->noService17) EXPECT_EQ(p, nullptr);
    for (const void* p : t->noService20) EXPECT_EQ(p, nullptr);
  }
  // The libraries share everything checked above and differ in their callbacks: the ui table
  // offers pages and document events, the render table only writing.
  EXPECT_NE(ui.table->pagesCallback, nullptr);
  EXPECT_EQ(ui.table->writeCallback, nullptr);
  EXPECT_NE(ui.table->documentEventCallback, nullptr);
  EXPECT_EQ(render.table->pagesCallback, nullptr);
  EXPECT_NE(render.table->writeCallback, nullptr);
  EXPECT_EQ(render.table->documentEventCallback, nullptr);
}

#if UINTPTR_MAX == 0xFFFFFFFFu
// Copies the table as 22 slots of 4 bytes, 88 in all, which holds only where pointers are 32 bits
// wide. Copying avoids reading the struct through an unrelated type.
std::vector<std::int32_t> Slots(const AddOnTable* table) {
  std::vector<std::int32_t> slots(22);
  std::memcpy(slots.data(), table, 88);
  return slots;
}

// In the 32-bit build the table is exactly the 88 bytes a 32-bit host reads.
TEST_F(AddOnTables, ThirtyTwoBitLayoutSlotBySlot) {
  for (const AddOnLibrary* addOn : {&ui, &render}) {
    const auto slots = Slots(addOn->table);
    const std::vector<std::int32_t> head = {1235, 88, 1, 1388, 172, 0, 11816};
    EXPECT_EQ(std::vector<std::int32_t>(slots.begin(), slots.begin() + 7), head);
    EXPECT_NE(slots[7], 0);
    EXPECT_EQ(slots[8], 0);
    EXPECT_NE(slots[9], 0);
    // Slots 14, 16 and 19 are left out here because they hold the callbacks, which differ between
    // the two libraries and are compared below.
    for (int s : {10, 11, 12, 13, 15, 17, 18, 20, 21}) EXPECT_EQ(slots[s], 0) << "slot " << s;
  }
  const auto uiSlots = Slots(ui.table), rdSlots = Slots(render.table);
  EXPECT_NE(uiSlots[14], 0);
  EXPECT_EQ(uiSlots[16], 0);
  EXPECT_NE(uiSlots[19], 0);
  EXPECT_EQ(rdSlots[14], 0);
  EXPECT_NE(rdSlots[16], 0);
  EXPECT_EQ(rdSlots[19], 0);
}
#endif

// Both fax tables carry id 1388, and the lookup returns the first match: block 1, the ui table,
// after the foreign block 0. Record C must start at least 172 bytes after record A, or the two
// would overlap.
TEST_F(AddOnTables, HostListWithAForeignAddOnFirstFindsTheFaxBlock) {
  HostAddOnList list(nullptr);
  list.add(ForeignAddOnTable());
  list.add(ui.table);
  list.add(render.table);
  const ModuleControlBlock* fax = GetFaxAddonMCB(list.context());
  ASSERT_NE(fax, nullptr);
  EXPECT_EQ(fax, &list.context()->blocks[1]);
  EXPECT_EQ(fax->table, ui.table);
  EXPECT_GE(fax->recordCOffset, fax->recordAOffset + 172);
}

// Counts write calls. A lambda stored as a plain function pointer can't capture the object, so the
// counter is static and has to be reset before use.
struct RecordingWriter {
  HostWriter writer{};
  static inline int writes = 0;
  RecordingWriter() {
    writer.write = [](HostWriter*, std::int32_t, const void*, std::int32_t) -> std::int32_t {
      ++writes;
      return 1;
    };
  }
};

TEST_F(AddOnTables, WithoutTheFaxAddOnTheCallbacksTouchNothing) {
  HostAddOnList list(nullptr);
  list.add(ForeignAddOnTable());
  // The job data is filled with a recognisable byte, so that a stray write by a callback shows in
  // the comparison at the end.
  std::vector<std::uint8_t> jobData(static_cast<std::size_t>(list.jobDataSize()), 0xA5);
  const auto before = jobData;
  RecordingWriter out;
  RecordingWriter::writes = 0;

  // The null arguments also show that a callback returns 1 without needing them when its add-on
  // isn't in the list.
  for (std::int32_t event : {1, DocumentEventStartDoc, DocumentEventStartPage})
    EXPECT_EQ(ui.table->documentEventCallback(list.context(), nullptr, nullptr, event, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(ui.table->pagesCallback(list.context(), nullptr, jobData.data()), 1);
  for (std::int32_t phase : {WritePhaseHeaderStart, WritePhaseHeaderJob, WritePhaseTrailer, WritePhaseTrailerAlternate})
    EXPECT_EQ(
        render.table->writeCallback(list.context(), &out.writer, jobData.data(), 0, FaxAddOnId, phase, 0, nullptr, 0),
        1);
  EXPECT_EQ(RecordingWriter::writes, 0);
  EXPECT_EQ(jobData, before);
}

TEST_F(AddOnTables, ExportsAreTheDocumentedEntryPointsOnly) {
  using ModuleInfoEntry = const char* const* (*)();
  auto info = reinterpret_cast<ModuleInfoEntry>(plat::GetProcAddress(ui.library.get(), "ModuleInfo"));
  ASSERT_NE(info, nullptr);
  int lines = 0;
  // The array ends with a null pointer, which is what stops the count.
  for (const char* const* line = info(); *line; ++line) ++lines;
  EXPECT_GE(lines, 3);  // module, version and notice lines
  EXPECT_NE(plat::GetProcAddress(ui.library.get(), "DllInitialize"), nullptr);
  EXPECT_EQ(plat::GetProcAddress(render.library.get(), "ModuleInfo"), nullptr);
  EXPECT_EQ(plat::GetProcAddress(render.library.get(), "DllInitialize"), nullptr);
}

// The maths library loads but lacks the entry point, so the error names GetFuncTable; a path that
// doesn't exist fails earlier, with the loading message.
TEST(AddOnLoading, RefusesALibraryWithoutATable) {
  std::string error;
  EXPECT_FALSE(LoadAddOnLibrary("libm.so.6", error));
  EXPECT_NE(error.find("GetFuncTable"), std::string::npos) << error;
  EXPECT_FALSE(LoadAddOnLibrary("/nonexistent/plovui.so", error));
  EXPECT_NE(error.find("tilläggsbiblioteket kan inte läsas in"), std::string::npos) << error;
}

}  // namespace
