// Files whose path another process plays with: links and stale files at a
// temporary name, a file replaced between the open and the lock, and the
// rights a replacing file takes over.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plat/system.h"
#include "plat/text.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

using plat::File;
using plat::FileAccess;
using plat::FileCreate;
using plat::FileShare;

// Checks how files are opened, replaced, copied and given rights when links, stale files or
// another process get in the way. Each test arranges real files in its own directory, calls the
// plat functions and then looks at contents, modes and links through the ordinary file calls. A
// file therefore has two spellings here: a narrow path for the system calls and a UTF-16 path for
// plat. The hook that runs before a lock is global, so it is cleared after each test.
class FileLinksAndRights : public WindowsDirTest {
 protected:
  void TearDown() override { plat::beforeFileLock = nullptr; }
  std::string at(const std::string& name) const { return windowsDir.file(name); }
  std::u16string path(const std::string& name) const { return windowsDir.wideFile(name); }
  void writeFile(const std::string& name, const std::string& text) const { windowsDir.write(name, text); }
  std::string readFile(const std::string& name) const { return ReadBytes(windowsDir.file(name)); }
  mode_t modeOf(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(stat(at(name).c_str(), &st), 0) << name;
    // The mask drops the file type and keeps the rights with the set-id and sticky bits. The stat
    // call above follows links, so a link gives its target's rights.
    return st.st_mode & 07777;
  }
};

TEST_F(FileLinksAndRights, AttributesNormalOnlyAddsTheOwnersWriteRightAndEndsReadOnly) {
  // Only modes without a write bit for anyone change, and they gain just the owner's: 0440 becomes
  // 0640, and 0000 becomes 0200, still unreadable.
  struct Case {
    mode_t before, after;
  } cases[] = {
      {0600, 0600}, {0640, 0640}, {0660, 0660}, {0755, 0755}, {0400, 0600}, {0440, 0640}, {0444, 0644}, {0000, 0200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::oct << c.before);
    writeFile("bok.TFD", "x");
    ASSERT_EQ(chmod(at("bok.TFD").c_str(), c.before), 0);
    // Read-only means that nobody has a write bit. What this process may do doesn't enter into it,
    // so the expected answer is the same for root.
    EXPECT_EQ(plat::IsFileReadOnly(path("bok.TFD")), (c.before & 0222) == 0);
    EXPECT_TRUE(plat::SetFileAttributesNormal(path("bok.TFD")));
    EXPECT_EQ(modeOf("bok.TFD"), c.after);
    EXPECT_FALSE(plat::IsFileReadOnly(path("bok.TFD")));
  }
  // Through a link: the target's rights, the link stays a link.
  ASSERT_EQ(chmod(at("bok.TFD").c_str(), 0440), 0);
  // The bytes C3 A4 are the UTF-8 form of a letter beyond ASCII, so the link's name must also
  // survive the change between the two spellings.
  std::filesystem::create_symlink(at("bok.TFD"), at("l\xC3\xA4nk.TFD"));
  EXPECT_TRUE(plat::SetFileAttributesNormal(path("l\xC3\xA4nk.TFD")));
  EXPECT_EQ(modeOf("bok.TFD"), 0640u);
  EXPECT_TRUE(std::filesystem::is_symlink(at("l\xC3\xA4nk.TFD")));
  EXPECT_FALSE(plat::SetFileAttributesNormal(path("saknas.TFD")));
  // False is also the answer for a file that doesn't exist, so it doesn't prove that there is one
  // to write to.
  EXPECT_FALSE(plat::IsFileReadOnly(path("saknas.TFD")));
}

TEST_F(FileLinksAndRights, CreateFreshNeverWritesThroughWhatLiesAtThePath) {
  // The plant functions capture nothing, which lets them be plain function pointers; they get the
  // directory as an argument instead.
  struct Case {
    const char* name;
    void (*plant)(const std::string& dir);  // puts something at dir/bok.TMP
    bool opens;
  } cases[] = {
      {"nothing", [](const std::string&) {}, true},
      {"a stale file", [](const std::string& dir) { std::ofstream(dir + "/bok.TMP") << "gammalt skräp"; }, true},
      {"a link to the victim",
       [](const std::string& dir) { std::filesystem::create_symlink(dir + "/offer.dat", dir + "/bok.TMP"); }, true},
      {"a dangling link",
       [](const std::string& dir) { std::filesystem::create_symlink(dir + "/saknas.dat", dir + "/bok.TMP"); }, true},
      {"a hard link to the victim",
       [](const std::string& dir) { std::filesystem::create_hard_link(dir + "/offer.dat", dir + "/bok.TMP"); }, true},
      {"a directory", [](const std::string& dir) { std::filesystem::create_directory(dir + "/bok.TMP"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the last case left, be it a file or a directory. A link is removed itself and
    // its target is left alone.
    std::filesystem::remove_all(at("bok.TMP"));
    writeFile("offer.dat", "offrets data");
    // 0640 differs from the 0600 a fresh file gets, so a change of rights that reached the victim
    // would show.
    ASSERT_EQ(chmod(at("offer.dat").c_str(), 0640), 0);
    c.plant(windowsDir.path());
    File file = File::open(path("bok.TMP"), FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::CreateFresh);
    ASSERT_EQ(file.isOpen(), c.opens);
    if (c.opens) {
      ASSERT_TRUE(file.write("nytt", 4));
      file.close();
      // The new file must have taken the link's place, not have been written through it.
      EXPECT_FALSE(std::filesystem::is_symlink(at("bok.TMP")));
      EXPECT_EQ(readFile("bok.TMP"), "nytt");
      EXPECT_EQ(modeOf("bok.TMP"), 0600u);
    }
    // Checked in every case, also when the open was refused: the attempt itself must not touch the
    // victim.
    EXPECT_EQ(readFile("offer.dat"), "offrets data");
    EXPECT_EQ(modeOf("offer.dat"), 0640u);
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(plat::FileExists(path("saknas.dat")));
  }
}

TEST_F(FileLinksAndRights, AnExclusiveOpenLetsGoOfAFileReplacedBeforeItsLock) {
  // Another process renames a new file over the path between our open and
  // our lock: the lock then guards a file nobody reaches by the path.
  static std::string replacement, target;
  // The hook's lambdas have no captures, so the paths they need are static.
  replacement = at("ny.dat");
  target = at("bok.dat");
  writeFile("bok.dat", "gammal");
  writeFile("ny.dat", "ny");
  plat::beforeFileLock = [] {
    // The open starts over when it finds the path changed, and then the hook runs again. By that
    // time the new file has been moved, and without the check the rename would throw.
    if (std::filesystem::exists(replacement)) std::filesystem::rename(replacement, target);
  };
  File file = File::open(path("bok.dat"), FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting);
  ASSERT_TRUE(file.isOpen());
  EXPECT_TRUE(file.isAt(path("bok.dat")));
  char bytes[8] = {};
  // Two bytes are the length of the new content; the old had six. The buffer is zeroed, so what
  // was read ends as a string.
  EXPECT_EQ(file.read(bytes, sizeof bytes), 2);
  EXPECT_EQ(std::string(bytes), "ny");

  // A file deleted before the lock is not granted at all.
  plat::beforeFileLock = [] { std::filesystem::remove(target); };
  // Removing a path that is already gone only gives false, so this hook needs no check of its own
  // if it runs twice.
  EXPECT_FALSE(File::open(path("bok.dat"), FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting));
}

TEST_F(FileLinksAndRights, AReplacingFileTakesTheRightsGroupAndOwnerOfTheOldOne) {
  // Run by root, the owner and any group can be given; otherwise our own.
  const bool root = geteuid() == 0;
  // chown takes bare numbers, so no account or group with these ids has to exist.
  const uid_t owner = root ? 54321 : geteuid();
  const gid_t group = root ? 12345 : getegid();
  for (const mode_t mode : {0600, 0640, 0660, 0604}) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    writeFile("bok.TFD", "gammal");
    ASSERT_EQ(chown(at("bok.TFD").c_str(), owner, group), 0);
    ASSERT_EQ(chmod(at("bok.TFD").c_str(), mode), 0);
    File fresh = File::open(path("bok.TMP"), FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::CreateFresh);
    // Works on the open file, which was created with 0600, and the result is then read back by
    // path. The next round finds this bok.TMP as a stale file, which CreateFresh replaces.
    ASSERT_TRUE(fresh.takeAccessOf(path("bok.TFD")));
    struct stat st {};
    ASSERT_EQ(stat(at("bok.TMP").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
  }
  // Nothing to replace: the rights of any new file (0644 less the umask).
  const mode_t mask = umask(022);
  umask(mask);
  File fresh = File::open(path("ny.TMP"), FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::CreateFresh);
  ASSERT_TRUE(fresh.takeAccessOf(path("ny.TFD")));
  // A mask of 027, for example, gives 0644 & ~027 = 0640.
  EXPECT_EQ(modeOf("ny.TMP"), 0644u & ~mask);
}

TEST_F(FileLinksAndRights, CopyAndResolveFollowALinkAndKeepIt) {
  std::filesystem::create_directory(at("delad"));
  writeFile("delad/bok.TFD", "gammal");
  writeFile("original.dat", "kopia");
  std::filesystem::create_symlink(at("delad/bok.TFD"), at("l\xC3\xA4nk.TFD"));
  EXPECT_EQ(plat::ResolveLinks(path("l\xC3\xA4nk.TFD")), path("delad/bok.TFD"));
  // A path that leads nowhere comes back unchanged, not as an error or an empty path.
  EXPECT_EQ(plat::ResolveLinks(path("saknas.TFD")), path("saknas.TFD"));
  // With false as the last argument, a destination that already exists is overwritten.
  ASSERT_TRUE(plat::CopyFile(path("original.dat"), path("l\xC3\xA4nk.TFD"), false));
  EXPECT_TRUE(std::filesystem::is_symlink(at("l\xC3\xA4nk.TFD")));
  // The copy landed in the link's target, while the link itself is still in place.
  EXPECT_EQ(readFile("delad/bok.TFD"), "kopia");
}

}  // namespace
