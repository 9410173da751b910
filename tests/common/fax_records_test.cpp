/*
 * Compares the default fax records byte by byte at fixed offsets, so a moved field or a changed
 * default fails even if the code still compiles.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fax_records.h"

namespace {

bool AllZero(const void* bytes, std::size_t from, std::size_t to) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = from; i < to; ++i)
    if (p[i] != 0) return false;
  return true;
}

// Copying the four bytes out lets any offset be read, whatever its alignment.
std::int32_t Int32At(const void* bytes, std::size_t offset) {
  std::int32_t v;
  std::memcpy(&v, static_cast<const unsigned char*>(bytes) + offset, 4);
  return v;
}

TEST(FaxRecords, DefaultsHoldExactlyTheirDocumentedBytes) {
  EXPECT_EQ(Int32At(&DefaultFaxDS, 0), 0);
  EXPECT_EQ(Int32At(&DefaultFaxDS, 4), 1);
  EXPECT_EQ(Int32At(&DefaultFaxDS, 8), 1);
  EXPECT_EQ(Int32At(&DefaultFaxDS, 12), 1);
  EXPECT_TRUE(AllZero(&DefaultFaxDS, 16, sizeof DefaultFaxDS));

  EXPECT_TRUE(AllZero(&DefaultFaxSS, 0, sizeof DefaultFaxSS));

  const auto* r = reinterpret_cast<const unsigned char*>(&DefaultFaxRecipient);
  EXPECT_EQ(r[68], '0');
  EXPECT_EQ(r[83], '0');
  // The three ranges leave out only bytes 68 and 83, which hold the character '0'.
  EXPECT_TRUE(AllZero(r, 0, 68));
  EXPECT_TRUE(AllZero(r, 69, 83));
  EXPECT_TRUE(AllZero(r, 84, sizeof DefaultFaxRecipient));
}

}  // namespace
