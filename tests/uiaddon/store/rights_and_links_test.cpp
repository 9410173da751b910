// The phonebook among other people's files: its rights and group survive
// every operation, nothing planted beside it is written through,
// and a phonebook reached through a link is changed where it lies.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "phonebook_fixture.h"
#include "phonebook_operations.h"
#include "plat/text.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;
namespace fs = std::filesystem;

class RightsAndLinks : public PhonebookTest {
 protected:
  std::string at(const std::string& name) const { return windowsDir_.file(name); }
  // Every name below the scratch directory.
  std::set<std::string> Names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(windowsDir_.path()))
      found.insert(entry.path().lexically_relative(windowsDir_.path()).string());
    return found;
  }
};

// Uses lstat, so a link is described itself and not what it points to.
struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST_F(RightsAndLinks, EveryOperationKeepsTheRightsOwnerAndGroupOnlyAddingTheOwnersWrite) {
  // Run by root, a phonebook of another user and group; otherwise our own.
  const bool root = geteuid() == 0;
  // Giving a file to another user takes root. Otherwise the chown below names our own ids, and the
  // check is that they stay.
  const uid_t owner = root ? 54321 : geteuid();
  const gid_t group = root ? 12345 : getegid();
  // Rights before and after an operation. Only 0444 changes, to 0644: the owner gains write and
  // nobody else gains anything. This is expected of the lookup too, though it leaves the bytes
  // alone.
  struct Mode {
    mode_t before, after;
  } modes[] = {{0600, 0600}, {0640, 0640}, {0660, 0660}, {0444, 0644}};
  for (const PhonebookOperation& op : PhonebookOperations()) {
    for (const Mode& mode : modes) {
      SCOPED_TRACE(::testing::Message() << op.name << " " << std::oct << mode.before);
      const std::u16string path = UsePhonebook("bok.TFD", StartingPhonebook());
      ASSERT_EQ(chown(at("bok.TFD").c_str(), owner, group), 0);
      ASSERT_EQ(chmod(at("bok.TFD").c_str(), mode.before), 0);
      EXPECT_EQ(op.run(), Status::Ok);
      EXPECT_EQ(ReadBytes(path), op.after);
      const struct stat st = StatOf(at("bok.TFD"));
      // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
      // sticky bits.
      EXPECT_EQ(st.st_mode & 07777, mode.after);
      EXPECT_EQ(st.st_uid, owner);
      EXPECT_EQ(st.st_gid, group);
    }
  }
}

TEST_F(RightsAndLinks, NothingPlantedBesideThePhonebookIsTrustedOrWrittenThrough) {
  struct Plant {
    const char* name;
    void (*make)(const std::string& temporary, const std::string& victim);
    bool fileOfOurs;  // a file of this user's, such as a killed writer leaves
  } plants[] = {
      {"a link to another file", [](const std::string& t, const std::string& v) { fs::create_symlink(v, t); }, false},
      {"a hard link to another file", [](const std::string& t, const std::string& v) { fs::create_hard_link(v, t); },
       true},
      {"a dangling link", [](const std::string& t, const std::string& v) { fs::create_symlink(v + ".ny", t); }, false},
      {"a read-only file left by a killed process",
       [](const std::string& t, const std::string&) {
         WriteBytes(plat::FromUtf8(t), Phonebook(EntryRecord("Gammal", "9")));
         chmod(t.c_str(), 0444);
       },
       true},
  };
  // The name the copy had once, and one of the hidden names it may have now:
  // a file of ours under that one is what a killed writer left, and the next
  // writer removes the name (never what another name of it holds).
  struct Planted {
    const char* name;
    bool sweptWhenOurs;
  } placesPlanted[] = {{"bok.TMP", false}, {".bok.TFD.AAAAAA", true}};
  for (const Planted& planted : placesPlanted) {
    for (const PhonebookOperation& op : PhonebookOperations()) {
      if (!op.rewrites) continue;
      for (const Plant& plant : plants) {
        SCOPED_TRACE(::testing::Message() << op.name << ", " << plant.name << " at " << planted.name);
        fs::remove(at(planted.name));
        const std::u16string path = UsePhonebook("bok.TFD", StartingPhonebook());
        WriteBytes(PathOf("offer.dat"), "annans data");
        ASSERT_EQ(chmod(at("offer.dat").c_str(), 0400), 0);
        plant.make(at(planted.name), at("offer.dat"));
        std::set<std::string> after = Names();
        if (planted.sweptWhenOurs && plant.fileOfOurs) after.erase(planted.name);

        EXPECT_EQ(op.run(), Status::Ok);
        EXPECT_EQ(ReadBytes(path), op.after);
        EXPECT_EQ(ReadBytes(PathOf("offer.dat")), "annans data");
        EXPECT_EQ(StatOf(at("offer.dat")).st_mode & 07777, 0400u);
        EXPECT_EQ(Names(), after) << "a file was left or one was removed";
      }
    }
  }
}

TEST_F(RightsAndLinks, APhonebookReachedThroughALinkIsChangedWhereItLiesAndTheLinkStays) {
  fs::create_directory(at("delad"));
  const std::u16string target = PathOf("delad/riktig.TFD");
  for (const PhonebookOperation& op : PhonebookOperations()) {
    SCOPED_TRACE(op.name);
    fs::remove(at("bok.TFD"));
    WriteBytes(target, StartingPhonebook());
    ASSERT_EQ(chmod(plat::ToUtf8(target).c_str(), 0640), 0);
    fs::create_symlink("delad/riktig.TFD", at("bok.TFD"));
    UsePhonebookPath(PathOf("bok.TFD"));

    EXPECT_EQ(op.run(), Status::Ok);
    EXPECT_TRUE(fs::is_symlink(at("bok.TFD")));
    EXPECT_EQ(fs::read_symlink(at("bok.TFD")), "delad/riktig.TFD");
    EXPECT_EQ(ReadBytes(target), op.after);
    EXPECT_EQ(StatOf(plat::ToUtf8(target)).st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), (std::set<std::string>{"bok.TFD", "delad", "delad/riktig.TFD"}));
  }
}

}  // namespace
