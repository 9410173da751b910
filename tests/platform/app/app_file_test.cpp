// File objects: the open modes, reading at the end, and the exclusive share.
#include <gtest/gtest.h>

#include <filesystem>

#include "plat/app/app_file.h"
#include "plat/text.h"

namespace {

class AppFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the directory, which keeps the tests in this suite apart.
    dir = std::filesystem::temp_directory_path() /
          ("plov-appfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Only the directory is made. The first test relies on ut.dat not existing yet.
    std::filesystem::create_directories(dir);
    path = plat::FromUtf8((dir / "ut.dat").string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  std::u16string path;
};

TEST_F(AppFileTest, CreateWriteReadAndTruncate) {
  plat::AppFile file;
  EXPECT_FALSE(file.Open(path, plat::AppFile::ModeRead));   // missing
  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeWrite |
                                  plat::AppFile::ShareExclusive));
  // The length is given because the data contains zero bytes: 3, 0, 0, 0 and then abc make 7.
  EXPECT_TRUE(file.Write("\x03\0\0\0abc", 7));
  EXPECT_EQ(file.GetLength(), 7);
  file.Close();
  // A closed file reports -1, which sets it apart from an open empty one with length 0.
  EXPECT_EQ(file.GetLength(), -1);

  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeRead));
  char buffer[16] = {};
  // Asking for 16 bytes gives the 7 there are; a short read is not an error.
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 7u);
  EXPECT_EQ(std::string(buffer + 4, 3), "abc");
  // At the end of the file a read gives 0.
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
  file.Close();

  // Create with no-truncate keeps the bytes; plain create empties the file.
  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeNoTruncate |
                                  plat::AppFile::ModeReadWrite));
  EXPECT_EQ(file.GetLength(), 7);
  file.Close();
  ASSERT_TRUE(file.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeWrite));
  EXPECT_EQ(file.GetLength(), 0);
}

// Both objects ask for exclusive sharing. The second is refused while the first is open, and the
// same object can open the file once the first has closed it.
TEST_F(AppFileTest, ExclusiveOpenKeepsOthersOut) {
  plat::AppFile first, second;
  ASSERT_TRUE(first.Open(path, plat::AppFile::ModeCreate | plat::AppFile::ModeWrite |
                                   plat::AppFile::ShareExclusive));
  EXPECT_FALSE(second.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareExclusive));
  first.Close();
  EXPECT_TRUE(second.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareExclusive));
}

}  // namespace
