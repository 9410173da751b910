/*
 * Checks listing, lookup, storing and deleting against phonebooks written byte for byte. Each test
 * puts a book in place with UsePhonebook, which the store then finds through currentPhonebookPath,
 * and compares statuses, list lines, message boxes or the bytes left in the file. In those bytes
 * \1 starts an entry, \3 ends a field and \4 ends the record. Books larger than
 * PhonebookChunkBytes test how records are pieced together between reads. Answers to message boxes
 * have to be queued before the call that shows them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "phonebook_fixture.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;

class Store : public PhonebookTest {};

// Fields other than name and number keep their defaults. Both texts must fit their arrays, as
// strcpy does not check.
FaxRecipient Recipient(const char* name, const char* number) {
  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, name);
  std::strcpy(r.faxNumber, number);
  return r;
}

// A phonebook longer than one chunk: filler entries, then `record` starting
// at file offset `at`, then `tail`.
std::string Filled(long at, const std::string& record, const std::string& tail) {
  // The gap up to `at` must hold at least one filler of 36 bytes after the header, or the last
  // note length below would be negative.
  std::string bytes = Phonebook();
  int n = 0;
  auto filler = [&n](int noteBytes) {
    // Four digits give every filler the same length, on which the 36 in the sums below rests, and
    // the running number keeps the names apart.
    char name[16];
    std::snprintf(name, sizeof name, "Fyll %04d", n++);
    return EntryRecord(name, "100001", EntryRest(std::string(static_cast<std::size_t>(noteBytes), 'x')));
  };
  while (at - static_cast<long>(bytes.size()) > 36 + 254) bytes += filler(0);
  // The last filler's note takes up what is left. With a gap of 300, one plain filler leaves 264,
  // and a note of 228 bytes plus 36 ends exactly at `at`. The loop stops at a gap of 290 or less,
  // so the note never exceeds 254 bytes.
  bytes += filler(static_cast<int>(at - static_cast<long>(bytes.size()) - 36));
  return bytes + record + tail;
}

TEST_F(Store, ValidationNamesWhatIsWrong) {
  struct Case {
    const char* name;
    const char* bytes;  // null: no file
    const char16_t* prefix;
  };
  const Case cases[] = {
      {"missing.TFD", nullptr, u"Faxbokens datafil hittades inte - "},
      {"empty.TFD", "", u"Ogiltigt datafilsformat (.TFD) för faxbok - "},
      {"old.TFD", "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n", u"Ogiltigt datafilsformat (.TFD) för faxbok - "},
  };
  for (const Case& c : cases) {
    user_.answer(plat::IDOK);
    // A null pointer only sets the path, so no file exists; an empty string makes a file of zero
    // bytes, which gets the message about the format instead.
    if (c.bytes)
      UsePhonebook(c.name, c.bytes);
    else
      UsePhonebookPath(PathOf(c.name));
    EXPECT_EQ(ValidateCurrentPhonebook(window_), 0);
    // Boxes pile up over the cases, so the last one is the one this case caused.
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, c.prefix + currentPhonebookPath);
    EXPECT_EQ(Boxes().back().caption, u"Filfel i databasen");
    EXPECT_EQ(Boxes().back().type, plat::MB_OK | plat::MB_ICONERROR);
  }
  UsePhonebook("ok.TFD", Phonebook());
  EXPECT_EQ(ValidateCurrentPhonebook(window_), 1);
}

TEST_F(Store, ListsEveryRecordInFileOrderWithItsKind) {
  UsePhonebook("empty.TFD", Phonebook());
  EXPECT_EQ(LoadPhonebookList(window_, OrderedList), 1);
  EXPECT_TRUE(Items(OrderedList).empty());

  // The names are written in ANSI bytes and listed as Unicode: \xC5 becomes Å. An entry without a
  // name is still listed, as " <42>". The last record lacks its closing \4 and must not appear,
  // which leaves three lines.
  UsePhonebook("book.TFD", Phonebook(EntryRecord("\xC5sa", "2") + GroupRecord("S\xE4lj", {{"\xC5sa", "2"}}) +
                                     EntryRecord("", "42") +
                                     "\1Halv\3"
                                     "9\3"));
  EXPECT_EQ(LoadPhonebookList(window_, OrderedList), 1);
  const std::vector<std::u16string> expected = {u"Åsa <2>", u"[Sälj]", u" <42>"};
  EXPECT_EQ(Items(OrderedList), expected);
  // The kind is kept as the item data of the line, apart from the brackets in its text.
  const int kinds[] = {IndividualItem, GroupItem, IndividualItem};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(plat::SendDlgItemMessage(window_, OrderedList, plat::LB_GETITEMDATA, static_cast<plat::WParam>(i), 0),
              kinds[i]);
}

TEST_F(Store, ARecordAcrossAChunkBoundaryIsListedFoundAndKeptOnce) {
  // The literals are split where a digit follows \3, because "\30" would be read as a single octal
  // escape.
  const std::string across = EntryRecord("Gr\xE4nsen", "777",
                                         std::string(3, '\3') + std::string(60, 'n') +
                                             "\3"
                                             "0\3"
                                             "0\3"
                                             "\3"
                                             "0\3"
                                             "0\3"
                                             "\3\3"
                                             "12\3\3");
  const std::string tail = EntryRecord("Sist", "999");
  // The record starts 20 bytes before the chunk boundary, and its 60 note bytes alone carry it
  // across.
  const std::string bytes = Filled(PhonebookChunkBytes - 20, across, tail);
  ASSERT_GT(bytes.size(), static_cast<std::size_t>(PhonebookChunkBytes + 40));
  UsePhonebook("big.TFD", bytes);

  ASSERT_EQ(LoadPhonebookList(window_, OrderedList), 1);
  const std::vector<std::u16string> lines = Items(OrderedList);
  // Exactly one: the record is neither lost at the boundary nor listed again when its rest has
  // been read.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), u"Gränsen <777>"), 1);
  EXPECT_EQ(lines.back(), u"Sist <999>");
  // The book has no groups, so every \1 stands for one entry and one line.
  EXPECT_EQ(static_cast<long>(lines.size()), std::count(bytes.begin(), bytes.end(), '\1'));

  FaxRecipient r{};
  PhonebookInfo info{};
  // G and R match in either case, but the N right after ä differs from the stored n. The second
  // spelling has that n as stored and is found.
  ASSERT_EQ(LookupEntry(u"GRäNSEN <777>", r, info), Status::NotFound);  // the byte after ä compares exactly
  ASSERT_EQ(LookupEntry(u"gränsen <777>", r, info), Status::Ok);
  EXPECT_STREQ(r.fCode, "12");
  EXPECT_EQ(std::u16string(info.note), std::u16string(60, u'n'));

  // Deleting the last record copies every chunk, the cut record once.
  ASSERT_EQ(DeleteRecord(u"Sist <999>", IndividualItem), Status::Ok);
  // The deleted record was the last one, so all bytes before it must come back unchanged.
  EXPECT_EQ(ReadBytes(currentPhonebookPath), bytes.substr(0, bytes.size() - tail.size()));
}

TEST_F(Store, ARecordLargerThanTheBufferStopsEveryOperation) {
  std::vector<std::pair<std::string, std::string>> members;
  // A thousand members make the single group record larger than a chunk. Bo stands behind it, so
  // no operation can reach Bo without getting past the group.
  for (int i = 0; i < 1000; ++i) members.emplace_back("Medlem " + std::to_string(i), std::to_string(100000 + i));
  const std::string bytes = Phonebook(GroupRecord("Alla", members) + EntryRecord("Bo", "1"));
  ASSERT_GT(bytes.size(), static_cast<std::size_t>(PhonebookChunkBytes));
  const std::u16string path = UsePhonebook("huge.TFD", bytes);

  user_.answer(plat::IDOK);
  EXPECT_EQ(LoadPhonebookList(window_, OrderedList), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.");
  EXPECT_EQ(Boxes()[0].type, plat::MB_OK | plat::MB_ICONERROR);

  FaxRecipient r{};
  PhonebookInfo info{};
  // Lookup, delete and replace give up with the same status, and the two that write must leave the
  // book as it was and remove any copy they began.
  EXPECT_EQ(LookupEntry(u"Bo <1>", r, info), Status::NoMemory);
  EXPECT_EQ(DeleteRecord(u"Bo <1>", IndividualItem), Status::NoMemory);
  EXPECT_EQ(StoreEntry(u"Bo <1>", Recipient("Bo", "1"), info, StoreMode::ReplaceSame), Status::NoMemory);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_EQ(windowsDir_.entries(), 1) << "a copy stayed beside the book";
}

TEST_F(Store, LookupSetsNameAndNumberFromTheLineInEveryCase) {
  UsePhonebook("book.TFD", Phonebook(EntryRecord("Bo", "1")));
  FaxRecipient r = DefaultFaxRecipient;
  PhonebookInfo info{};
  // Nothing matches, yet the recipient is filled from the line: the text before " <" becomes the
  // name in ANSI bytes, and the text between the brackets the number.
  EXPECT_EQ(LookupEntry(u"Åke Öst <+46-8>", r, info), Status::NotFound);
  EXPECT_STREQ(r.name, "\xC5ke \xD6st");
  EXPECT_STREQ(r.faxNumber, "+46-8");

  UsePhonebookPath(PathOf("missing.TFD"));
  EXPECT_EQ(LookupEntry(u"Bo <1>", r, info), Status::CannotOpen);
  UsePhonebook("old.TFD", "LORIM_TESK_TYBO_FAX_DATA_FILE_0000\n");
  EXPECT_EQ(LookupEntry(u"Bo <1>", r, info), Status::BadFormat);
  // The bytes are those of a valid book, so the refusal can only come from the file name's ending.
  UsePhonebook("book.txt", Phonebook(EntryRecord("Bo", "1")));
  EXPECT_EQ(LookupEntry(u"Bo <1>", r, info), Status::BadFormat);
}

TEST_F(Store, WritesAppendReplaceAndFollowInGroups) {
  const std::string anna = EntryRecord("Anna", "555"), bo = EntryRecord("Bo", "1");
  const PhonebookInfo none{};
  const FaxRecipient newAnna = Recipient("Anna", "666");
  struct Case {
    const char* what;
    std::string before;
    // A plain function pointer, so the lambdas in the table cannot capture.
    Status (*operation)();
    std::string after;
  };
  // Static storage lets the lambdas use these names without capturing them.
  static const FaxRecipient* renamed = &newAnna;
  static const PhonebookInfo* info = &none;
  // Names match without regard to case, so "Anna <555>" also drops ANNA. On a rename, groups keep
  // their places while the member inside changes from 555 to 666, and the entry itself is dropped
  // and appended last. A group that loses its only member stays as an empty group. Deleting [G]
  // leaves the later g, while replacing [G] removes both.
  const Case cases[] = {
      {"append an entry", Phonebook(anna),
       [] { return StoreEntry(u"", Recipient("Bo", "1"), *info, StoreMode::AppendNew); }, Phonebook(anna + bo)},
      {"append a group", Phonebook(anna),
       [] {
         // A group is handed over as finished record bytes, an entry as a recipient and its info.
         // The first argument is empty because an append replaces no line.
         return StoreGroup(u"", GroupRecord("G", {{"Anna", "555"}}), StoreMode::AppendNew);
       },
       Phonebook(anna + GroupRecord("G", {{"Anna", "555"}}))},
      {"replacing moves the entry to the end", Phonebook(anna + bo),
       [] { return StoreEntry(u"ANNA <555>", Recipient("anna", "555"), *info, StoreMode::ReplaceSame); },
       Phonebook(bo + EntryRecord("anna", "555"))},
      {"a renamed entry changes in every group",
       Phonebook(GroupRecord("G", {{"anna", "555"}, {"Bo", "1"}}) + anna + GroupRecord("H", {{"Anna", "555"}})),
       [] { return StoreEntry(u"Anna <555>", *renamed, *info, StoreMode::ReplaceRenamed); },
       Phonebook(GroupRecord("G", {{"Anna", "666"}, {"Bo", "1"}}) + GroupRecord("H", {{"Anna", "666"}}) +
                 EntryRecord("Anna", "666"))},
      {"a deleted entry leaves every group",
       Phonebook(GroupRecord("G", {{"Anna", "555"}, {"Bo", "1"}}) + anna + GroupRecord("H", {{"Anna", "555"}}) + bo),
       [] { return DeleteRecord(u"Anna <555>", IndividualItem); },
       Phonebook(GroupRecord("G", {{"Bo", "1"}}) + GroupRecord("H", {}) + bo)},
      {"deleting drops every matching entry", Phonebook(anna + bo + EntryRecord("ANNA", "555")),
       [] { return DeleteRecord(u"Anna <555>", IndividualItem); }, Phonebook(bo)},
      {"deleting a group drops only the first of that name",
       Phonebook(GroupRecord("G", {}) + bo + GroupRecord("g", {{"Bo", "1"}})),
       [] { return DeleteRecord(u"[G]", GroupItem); }, Phonebook(bo + GroupRecord("g", {{"Bo", "1"}}))},
      {"replacing a group drops both and appends one",
       Phonebook(GroupRecord("G", {}) + bo + GroupRecord("g", {{"Bo", "1"}})),
       [] { return StoreGroup(u"[G]", GroupRecord("G2", {}), StoreMode::ReplaceRenamed); },
       Phonebook(bo + GroupRecord("G2", {}))},
      {"a cut record at the end is carried along", Phonebook(anna + bo + "\1Halv\3"),
       [] { return DeleteRecord(u"Anna <555>", IndividualItem); }, Phonebook(bo + "\1Halv\3")},
      {"an old record gains its F-code fields when rewritten",
       Phonebook("\1Bo\3"
                 "1\3\3\3\3\3"
                 "0\3"
                 "0\3"
                 "\3"
                 "0\3"
                 "0\3"
                 "\3\3\4"),
       [] { return StoreEntry(u"Bo <1>", Recipient("Bo", "1"), *info, StoreMode::ReplaceSame); }, Phonebook(bo)},
  };
  for (const Case& c : cases) {
    // Every case writes the same file name again, so the directory holds one entry unless an
    // operation left a copy.
    UsePhonebook("book.TFD", c.before);
    EXPECT_EQ(c.operation(), Status::Ok) << c.what;
    EXPECT_EQ(ReadBytes(currentPhonebookPath), c.after) << c.what;
    EXPECT_EQ(windowsDir_.entries(), 1) << c.what << ": a copy stayed beside the book";
  }
}

TEST_F(Store, WritesRefuseFilesThatAreNotCurrentPhonebooks) {
  const PhonebookInfo info{};
  const std::string old = "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n";
  UsePhonebook("old.TFD", old);
  EXPECT_EQ(StoreEntry(u"", Recipient("Bo", "1"), info, StoreMode::AppendNew), Status::BadFormat);
  EXPECT_EQ(DeleteRecord(u"Bo <1>", IndividualItem), Status::BadFormat);
  EXPECT_EQ(ReadBytes(currentPhonebookPath), old);
  UsePhonebookPath(PathOf("missing.TFD"));
  // A store into a missing book fails and must not create the file, which the last check confirms.
  EXPECT_EQ(StoreGroup(u"[G]", GroupRecord("G", {}), StoreMode::ReplaceSame), Status::CannotOpen);
  EXPECT_FALSE(plat::FileExists(currentPhonebookPath));
}

}  // namespace
