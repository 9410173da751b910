// Opening with each creation rule, and moving, copying and attributes by name.
#include <sys/stat.h>

#include "temp_windows_dir.h"

namespace {

using plat::File;
using plat::FileAccess;
using plat::FileCreate;
using plat::FileShare;

using FileOpsTest = TempWindowsDir;

std::size_t entryCount(const std::string& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

TEST_F(FileOpsTest, OpenFollowsTheCreationRule) {
  struct Case {
    FileCreate create;
    bool exists;
    bool opens;
    const char* contentAfter;   // null: no file afterwards
  } cases[] = {
      {FileCreate::OpenExisting, true, true, "gammal"},
      {FileCreate::OpenExisting, false, false, nullptr},
      {FileCreate::CreateAlways, true, true, ""},
      {FileCreate::CreateAlways, false, true, ""},
      {FileCreate::CreateNew, true, false, "gammal"},
      {FileCreate::CreateNew, false, true, ""},
      {FileCreate::OpenAlways, true, true, "gammal"},
      {FileCreate::OpenAlways, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "create " << static_cast<int>(c.create) << " exists " << c.exists);
    std::filesystem::remove(dir_ + "/f.dat");
    if (c.exists) writeFile("f.dat", "gammal");
    File file = File::Open(path("f.dat"), FileAccess::ReadWrite, FileShare::Shared, c.create);
    EXPECT_EQ(file.isOpen(), c.opens);
    file.close();
    EXPECT_EQ(plat::FileExists(path("f.dat")), c.contentAfter != nullptr);
    if (c.contentAfter) {
      EXPECT_EQ(readFile("f.dat"), c.contentAfter);
    }
  }
  EXPECT_FALSE(File::Open(plat::FromUtf8(dir_), FileAccess::Read, FileShare::Shared,
                          FileCreate::OpenExisting).isOpen()) << "a directory opened as a file";
}

TEST_F(FileOpsTest, MoveFileReplaceReplacesAnExistingTarget) {
  writeFile("ny.dat", "ny");
  writeFile("m\xC3\xA5l.dat", "gammal");
  ASSERT_TRUE(plat::MoveFileReplace(path("ny.dat"), path("m\xC3\xA5l.dat")));
  EXPECT_EQ(readFile("m\xC3\xA5l.dat"), "ny");
  EXPECT_FALSE(plat::FileExists(path("ny.dat")));
  EXPECT_FALSE(plat::MoveFileReplace(path("saknas.dat"), path("m\xC3\xA5l.dat")));
  EXPECT_EQ(readFile("m\xC3\xA5l.dat"), "ny");
}

TEST_F(FileOpsTest, CopyFileHonoursFailIfExistsAndLeavesNoTemporaryFile) {
  struct Case {
    bool targetExists;
    bool failIfExists;
    bool copies;
  } cases[] = {
      {false, false, true},
      {false, true, true},
      {true, false, true},
      {true, true, false},
  };
  const std::string source(100000, 'k');   // more than one read of the copy
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "exists " << c.targetExists << " failIfExists " << c.failIfExists);
    std::filesystem::remove(dir_ + "/kopia.dat");
    writeFile("original.dat", source);
    if (c.targetExists) writeFile("kopia.dat", "gammal");
    EXPECT_EQ(plat::CopyFile(path("original.dat"), path("kopia.dat"), c.failIfExists), c.copies);
    EXPECT_EQ(readFile("kopia.dat"), c.copies ? source : "gammal");
    EXPECT_EQ(entryCount(dir_), 2u);
  }
  EXPECT_FALSE(plat::CopyFile(path("saknas.dat"), path("kopia2.dat"), false));
  EXPECT_FALSE(plat::FileExists(path("kopia2.dat")));
}

TEST_F(FileOpsTest, AttributesNormalMakesAReadOnlyFileWritable) {
  writeFile("skrivskyddad.dat", "x");
  ASSERT_EQ(chmod((dir_ + "/skrivskyddad.dat").c_str(), 0400), 0);
  ASSERT_TRUE(plat::SetFileAttributesNormal(path("skrivskyddad.dat")));
  struct stat st {};
  ASSERT_EQ(stat((dir_ + "/skrivskyddad.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(plat::GetFileSize(path("skrivskyddad.dat")), 1);
  EXPECT_TRUE(plat::DeleteFile(path("skrivskyddad.dat")));
  EXPECT_EQ(plat::GetFileSize(path("skrivskyddad.dat")), -1);
}

}  // namespace
