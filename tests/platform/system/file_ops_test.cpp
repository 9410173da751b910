// Opening with each creation rule, and moving, copying and attributes by name.
#include <sys/stat.h>

#include <filesystem>

#include "plat/system.h"
#include "plat/text.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

using plat::File;
using plat::FileAccess;
using plat::FileCreate;
using plat::FileShare;

using FileOpsTest = WindowsDirTest;

// Counts the direct entries of dir. Hidden names count too and subfolders are not entered, so a
// leftover file beside the expected ones raises the number whatever it is called.
std::size_t entryCount(const std::string& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

// Tries the four creation rules with the file present and absent. The old content "gammal" shows
// whether an open kept the file, emptied it or was refused without touching it.
TEST_F(FileOpsTest, OpenFollowsTheCreationRule) {
  struct Case {
    FileCreate create;
    bool exists;
    bool opens;
    const char* contentAfter;  // null: no file afterwards
  } cases[] = {
      {FileCreate::OpenExisting, true, true, "gammal"}, {FileCreate::OpenExisting, false, false, nullptr},
      {FileCreate::CreateAlways, true, true, ""},       {FileCreate::CreateAlways, false, true, ""},
      {FileCreate::CreateNew, true, false, "gammal"},   {FileCreate::CreateNew, false, true, ""},
      {FileCreate::OpenAlways, true, true, "gammal"},   {FileCreate::OpenAlways, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "create " << static_cast<int>(c.create) << " exists " << c.exists);
    // Clears what the case before left behind. Removing a name that does not exist is no error
    // here, so the first pass and the passes after a refused open need no check.
    std::filesystem::remove(windowsDir.file("f.dat"));
    if (c.exists) windowsDir.write("f.dat", "gammal");
    File file = File::open(windowsDir.wideFile("f.dat"), FileAccess::ReadWrite, FileShare::Shared, c.create);
    EXPECT_EQ(file.isOpen(), c.opens);
    file.close();
    // A null contentAfter means the name must not exist, while "" means an empty file must.
    // CreateAlways on a missing file therefore expects a file of zero bytes, and OpenExisting on
    // one expects that nothing was created.
    EXPECT_EQ(plat::FileExists(windowsDir.wideFile("f.dat")), c.contentAfter != nullptr);
    if (c.contentAfter) {
      EXPECT_EQ(ReadBytes(windowsDir.file("f.dat")), c.contentAfter);
    }
  }
  EXPECT_FALSE(
      File::open(plat::FromUtf8(windowsDir.path()), FileAccess::Read, FileShare::Shared, FileCreate::OpenExisting)
          .isOpen())
      << "a directory opened as a file";
}

// The target name is non-ASCII, so the move is also checked for a name that takes more than one
// byte per character in UTF-8.
TEST_F(FileOpsTest, MoveFileReplaceReplacesAnExistingTarget) {
  windowsDir.write("ny.dat", "ny");
  windowsDir.write("m\xC3\xA5l.dat", "gammal");
  ASSERT_TRUE(plat::MoveFileReplace(windowsDir.wideFile("ny.dat"), windowsDir.wideFile("m\xC3\xA5l.dat")));
  EXPECT_EQ(ReadBytes(windowsDir.file("m\xC3\xA5l.dat")), "ny");
  EXPECT_FALSE(plat::FileExists(windowsDir.wideFile("ny.dat")));
  // A missing source must fail before the target is touched, so the content moved in above has to
  // survive.
  EXPECT_FALSE(plat::MoveFileReplace(windowsDir.wideFile("saknas.dat"), windowsDir.wideFile("m\xC3\xA5l.dat")));
  EXPECT_EQ(ReadBytes(windowsDir.file("m\xC3\xA5l.dat")), "ny");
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
  const std::string source(100000, 'k');  // more than one read of the copy
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "exists " << c.targetExists << " failIfExists " << c.failIfExists);
    std::filesystem::remove(windowsDir.file("kopia.dat"));
    windowsDir.write("original.dat", source);
    // The old target is much shorter than the source, so a copy that was refused, cut short or
    // only partly written over cannot be mistaken for a full one.
    if (c.targetExists) windowsDir.write("kopia.dat", "gammal");
    EXPECT_EQ(plat::CopyFile(windowsDir.wideFile("original.dat"), windowsDir.wideFile("kopia.dat"), c.failIfExists),
              c.copies);
    // Only the case with an existing target and failIfExists set keeps "gammal"; the other three
    // must hold the full 100000 bytes.
    EXPECT_EQ(ReadBytes(windowsDir.file("kopia.dat")), c.copies ? source : "gammal");
    // The two entries are original.dat and kopia.dat. A temporary file left by the copy, or by a
    // refused one, would make three.
    EXPECT_EQ(entryCount(windowsDir.path()), 2u);
  }
  EXPECT_FALSE(plat::CopyFile(windowsDir.wideFile("saknas.dat"), windowsDir.wideFile("kopia2.dat"), false));
  EXPECT_FALSE(plat::FileExists(windowsDir.wideFile("kopia2.dat")));
}

TEST_F(FileOpsTest, AttributesNormalMakesAReadOnlyFileWritable) {
  windowsDir.write("skrivskyddad.dat", "x");
  // Mode 0400 lets the owner read and nobody write, which is the state the call has to undo.
  ASSERT_EQ(chmod(windowsDir.file("skrivskyddad.dat").c_str(), 0400), 0);
  ASSERT_TRUE(plat::SetFileAttributesNormal(windowsDir.wideFile("skrivskyddad.dat")));
  // The word struct is needed because a function named stat hides the type of the same name.
  struct stat st {};
  ASSERT_EQ(stat(windowsDir.file("skrivskyddad.dat").c_str(), &st), 0);
  // The mode must be exactly 0600: the owner gains writing, and group and others gain nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadBytes(windowsDir.file("skrivskyddad.dat")), "x");
  EXPECT_TRUE(plat::DeleteFile(windowsDir.wideFile("skrivskyddad.dat")));
  EXPECT_FALSE(plat::FileExists(windowsDir.wideFile("skrivskyddad.dat")));
}

}  // namespace
