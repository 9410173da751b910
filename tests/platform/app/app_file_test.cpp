// File objects: the open modes, reading at the end, and the exclusive share.
#include <gtest/gtest.h>

#include "plat/app/app_file.h"
#include "plat/text.h"
#include "support/scratch_folder.h"

namespace {

class AppFileTest : public ::testing::Test {
 protected:
  ScratchFolder dir{"plov-appfile"};
  // Built from dir, so it must be declared after it: members are initialised in the order of
  // declaration.
  std::u16string path = dir.wideFile("ut.dat");
};

TEST_F(AppFileTest, CreateWriteReadAndTruncate) {
  plat::AppFile file;
  EXPECT_FALSE(file.Open(path, plat::AppFile::ModeRead));  // missing
  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeWrite | plat::AppFile::ShareExclusive));
  // The length is given because the bytes contain zeros; taken as a C string they would end after
  // the first byte. The letters start at offset 4, where the read below looks for them.
  EXPECT_TRUE(file.Write("\x03\0\0\0abc", 7));
  EXPECT_EQ(file.GetLength(), 7);
  file.Close();
  EXPECT_EQ(file.GetLength(), -1);

  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeRead));
  char buffer[16] = {};
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 7u);
  EXPECT_EQ(std::string(buffer + 4, 3), "abc");
  // The first read took all 7 bytes, so the end of the file shows as a count of 0.
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
  file.Close();

  // Create with no-truncate keeps the bytes; plain create empties the file.
  ASSERT_TRUE(
      file.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeNoTruncate | plat::AppFile::ModeReadWrite));
  EXPECT_EQ(file.GetLength(), 7);
  file.Close();
  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeWrite));
  EXPECT_EQ(file.GetLength(), 0);
}

TEST_F(AppFileTest, ExclusiveOpenKeepsOthersOut) {
  plat::AppFile first, second;
  ASSERT_TRUE(first.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeWrite | plat::AppFile::ShareExclusive));
  EXPECT_FALSE(second.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareExclusive));
  // The same open that was refused above succeeds once the first object has let go of the file.
  first.Close();
  EXPECT_TRUE(second.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareExclusive));
}

}  // namespace
