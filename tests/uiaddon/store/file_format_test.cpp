/*
 * Pins down the bytes of a phonebook file: its opening line, the entry and group records, the
 * display lines tied to them, and the search through a buffer. Tables of cases fill a recipient,
 * compare its encoding with the expected bytes, then decode that and encode it again. An entry
 * opens with 0x01 and a group with 0x02, fields end with 0x03 and a whole record closes with 0x04.
 * UTF-16 text becomes windows-1252 bytes, the code page the fixture sets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "phonebook_fixture.h"
#include "plat/text.h"
#include "store/phonebook_file.h"
#include "store/phonebook_records.h"

namespace {

using Status = PhonebookStatus;

class FileFormat : public PhonebookTest {};

// The magic is 34 characters long and its case counts, while the extension matches in either case.
// No line end is needed: magic-only.Tfd stops after character 34 and is Ok, short.TFD has 33 and
// is BadFormat. A right magic under another extension is BadFormat too.
TEST_F(FileFormat, CheckKnowsTheMagicsAndTheExtension) {
  struct Case {
    const char* name;
    std::string bytes;
    Status expected;
  };
  const Case cases[] = {
      {"empty.TFD", Phonebook(), Status::Ok},
      {"lower.tfd", Phonebook(), Status::Ok},
      {"magic-only.Tfd", "LORIM_TESK_TYBO_FAX_DATA_FILE_2000", Status::Ok},
      {"short.TFD", std::string("LORIM_TESK_TYBO_FAX_DATA_FILE_200"), Status::BadFormat},
      {"case.TFD", "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" + std::string(), Status::Ok},
      {"onecase.TFD", "LORIM_TESK_TYBO_fAX_DATA_FILE_2000\n", Status::BadFormat},
      {"v1000.TFD", "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n", Status::Version1000},
      {"v0000.TFD", "LORIM_TESK_TYBO_FAX_DATA_FILE_0000\n", Status::Version0000},
      {"other.txt", Phonebook(), Status::BadFormat},
      {"nothing.TFD", "", Status::BadFormat},
  };
  for (const Case& c : cases) {
    const std::u16string path = PathOf(c.name);
    WriteBytes(path, c.bytes);
    EXPECT_EQ(CheckPhonebookFile(path), c.expected) << c.name;
  }
  // A name that is nothing but the extension is BadFormat, whereas a proper name with no file
  // behind it is CannotOpen.
  EXPECT_EQ(CheckPhonebookFile(u".TFD"), Status::BadFormat);
  EXPECT_EQ(CheckPhonebookFile(PathOf("missing.TFD")), Status::CannotOpen);
}

TEST_F(FileFormat, EntryRecordsAreWrittenFieldByField) {
  struct Case {
    const char* what;
    void (*fill)(FaxRecipient&, PhonebookInfo&);
    std::string expected;
  };
  const Case cases[] = {
      {"empty details: four 0x03 after the number", [](FaxRecipient&, PhonebookInfo&) {}, EntryRecord("Anna", "555")},
      {"two relay destinations",
       [](FaxRecipient& r, PhonebookInfo&) {
         r.sendMode = '1';
         r.printAtRelay = '1';
         std::strcpy(r.relayStationId, "12");
         r.destinationCount = 2;
         // Destinations are packed three characters apiece with no separator: "007042" with a
         // count of 2 is written as the fields 007 and 042, leading zeros kept.
         std::memcpy(r.destinations, "007042", 6);
       },
       EntryRecord("Anna", "555",
                   std::string(4, '\3') + "1\3"
                                          "1\3"
                                          "12\3"
                                          "2\3"
                                          "007\3"
                                          "042\3"
                                          "0\3"
                                          "\3\3\3\3")},
      {"details in the ANSI code page, mailbox and F-code",
       [](FaxRecipient& r, PhonebookInfo& info) {
         plat::WStrCopy(info.company, u"Ålund AB", 60);
         plat::WStrCopy(info.note, u"rad 1\r\nrad 2", 255);
         // commMode is a number, unlike the character sendMode, and is written behind the
         // destination list. The count is 0 here, so the 2 follows it directly.
         r.commMode = 2;
         r.sendMode = '4';
         std::strcpy(r.mailboxId, "200");
         std::strcpy(r.mailboxPassword, "1234");
         std::strcpy(r.fCode, "99");
         std::strcpy(r.fCodePassword, "*#1");
       },
       EntryRecord("Anna", "555",
                   "\xC5lund AB\3\3\3rad 1\r\nrad 2\3"
                   "4\3"
                   "0\3"
                   "\3"
                   "0\3"
                   "2\3"
                   "200\3"
                   "1234\3"
                   "99\3"
                   "*#1\3")},
      {"a destination count above 20 keeps the first 20",
       [](FaxRecipient& r, PhonebookInfo&) {
         // A count of 25 is written as 20, followed by 20 fields, so the number in the file agrees
         // with what comes after it.
         r.destinationCount = 25;
         std::memset(r.destinations, '1', sizeof r.destinations);
       },
       [] {
         std::string rest = std::string(4, '\3') +
                            "0\3"
                            "0\3"
                            "\3"
                            "20\3";
         for (int i = 0; i < 20; ++i) rest += "111\3";
         return EntryRecord("Anna", "555",
                            rest +
                                "0\3"
                                "\3\3\3\3");
       }()},
  };
  for (const Case& c : cases) {
    FaxRecipient r = DefaultFaxRecipient;
    PhonebookInfo info{};
    std::strcpy(r.name, "Anna");
    std::strcpy(r.faxNumber, "555");
    // Runs after the defaults, name and number are in place, so a case sets just what differs from
    // them.
    c.fill(r, info);
    const std::string record = EncodeEntryRecord(r, info);
    EXPECT_EQ(record, c.expected) << c.what;

    // Decoding into a fresh recipient and encoding that again must give the same bytes; a field
    // the decoder lost would show in the cases that set it.
    FaxRecipient back = DefaultFaxRecipient;
    PhonebookInfo backInfo{};
    // The + 1 steps over the opening 0x01. The returned pointer must lie just behind the closing
    // 0x04, where a next record would begin.
    EXPECT_EQ(DecodeEntryRecord(record.data() + 1, record.data() + record.size(), back, backInfo),
              record.data() + record.size());
    EXPECT_EQ(EncodeEntryRecord(back, backInfo), c.expected) << c.what << " read back";
  }
}

TEST_F(FileFormat, ShortRecordsReadWithEmptyFCodeAndGainItsFieldsWhenWritten) {
  // This record ends after the two mailbox fields, without the two F-code fields. The literal is
  // split because an octal escape takes up to three digits: "\3123" would be read as byte 0312 and
  // a 3.
  const std::string shortRecord =
      "\1Bo\3"
      "123\3"
      "AB\3\3\3\3"
      "0\3"
      "0\3"
      "\3"
      "0\3"
      "1\3"
      "\3\3\4";
  FaxRecipient r = DefaultFaxRecipient;
  // A leftover value shows that the decoder empties the F-code when the record has none, instead
  // of keeping what the caller had.
  std::strcpy(r.fCode, "77");
  PhonebookInfo info{};
  EXPECT_EQ(DecodeEntryRecord(shortRecord.data() + 1, shortRecord.data() + shortRecord.size(), r, info),
            shortRecord.data() + shortRecord.size());
  EXPECT_STREQ(r.name, "Bo");
  EXPECT_EQ(r.commMode, 1);
  EXPECT_STREQ(r.fCode, "");
  EXPECT_EQ(std::u16string(info.company), u"AB");
  // The closing 0x04 is taken off and two empty fields go in before a new one; the bytes in front
  // stay as they were.
  EXPECT_EQ(EncodeEntryRecord(r, info), shortRecord.substr(0, shortRecord.size() - 1) + "\3\3\4");
}

TEST_F(FileFormat, ReadersStopAtTheirData) {
  // Counts and cut records that promise more than there is.
  const std::string records[] = {
      "\1Bo\3"
      "1\3\3\3\3\3"
      "0\3"
      "0\3"
      "\3"
      "99999\3"
      "007\3",  // count far above the fields
      "\1Bo\3"
      "1\3\3\3",  // cut off in the details
      "\1Bo",     // cut off in the name
  };
  for (const std::string& bytes : records) {
    std::vector<char> exact(bytes.begin(), bytes.end());  // nothing readable behind it
    FaxRecipient r = DefaultFaxRecipient;
    PhonebookInfo info{};
    // The end of the data ends the record even without a 0x04, and the fields read so far are
    // kept.
    EXPECT_EQ(DecodeEntryRecord(exact.data() + 1, exact.data() + exact.size(), r, info), exact.data() + exact.size());
    EXPECT_STREQ(r.name, "Bo");
    // The 99999 of the first record must not reach the count, or code that walks the destinations
    // by it would run far beyond the 20 allowed.
    EXPECT_LE(r.destinationCount, 20);
  }
}

TEST_F(FileFormat, GroupRecordsAndDisplayLines) {
  EXPECT_EQ(EncodeGroupRecord(u"Sälj", {}), "\2S\xE4lj\3\4");
  // A member line is split into name and number. " <42>" has no name, which gives an empty field
  // and so the second 0x03 after 555.
  EXPECT_EQ(EncodeGroupRecord(u"Sälj", {u"Anna Berg <555>", u" <42>"}),
            "\2S\xE4lj\3"
            "Anna Berg\3"
            "555\3\3"
            "42\3\4");

  EXPECT_EQ(FormatEntryLine(u"Anna Berg", u"555"), u"Anna Berg <555>");
  EXPECT_EQ(FormatGroupLine(u"Sälj"), u"[Sälj]");
  struct Split {
    std::u16string line, name, number;
  };
  // The number begins at the last " <", so a name may hold brackets itself: "A <b> <+46(8)>" gives
  // "A <b>" and "+46(8)".
  const Split splits[] = {
      {u"Anna Berg <555>", u"Anna Berg", u"555"},
      {u" <42>", u"", u"42"},
      {u"A <b> <+46(8)>", u"A <b>", u"+46(8)"},
  };
  for (const Split& s : splits) {
    std::u16string name, number;
    SplitEntryLine(s.line, name, number);
    EXPECT_EQ(name, s.name);
    EXPECT_EQ(number, s.number);
  }
  EXPECT_EQ(SplitGroupLine(u"[Sälj]"), u"Sälj");
}

TEST_F(FileFormat, FindRecordMatchesByAsciiCaseOnly) {
  const std::string buffer =
      Phonebook(EntryRecord("anna berg", "555") + GroupRecord("s\xE4lj", {}) + EntryRecord("\xE5sa", "1") + "\1cut\3");
  struct Case {
    const char* name;
    const char* number;
    int expectedOffset;  // -1: not found
  };
  // A find points just behind the record's opening byte. The first line takes 35 bytes with its
  // line end, so Anna's 0x01 is at 35 and her name at 36. The group record is 7 bytes long, which
  // puts the next entry's name at group + 7.
  const int anna = 36, group = anna + static_cast<int>(EntryRecord("anna berg", "555").size());
  const Case cases[] = {
      {"ANNA BERG", "555", anna},  {"Anna Berg", "5550", -1},
      {"S\xE4lJ", nullptr, group}, {"S\xE4LJ", nullptr, -1},  // the byte after a byte of 0x80 or above compares exactly
      {"S\xC4lj", nullptr, -1},                               // Ä and ä differ
      {"\xC5sa", "1", -1},                                    // Å and å differ
      {"\xE5sA", "1", group + 7},  {"cut", "", -1},           // a record without its end is never found
  };
  for (const Case& c : cases) {
    const char* last = nullptr;
    const char* found = FindRecord(buffer.data(), static_cast<long>(buffer.size()), c.name, c.number, &last);
    EXPECT_EQ(found ? found - buffer.data() : -1, c.expectedOffset) << c.name;
    if (!found) {
      // After a miss, last points at the 0x01 of the record that has no end: "\1cut\3" is 5 bytes,
      // so it starts 5 before the end of the buffer.
      EXPECT_EQ(last - buffer.data(), static_cast<long>(buffer.size()) - 5) << c.name;
    }
  }
  const char* last = nullptr;
  // With neither name nor number given, the first record matches.
  EXPECT_EQ(FindRecord(buffer.data(), static_cast<long>(buffer.size()), nullptr, nullptr, &last) - buffer.data(), anna);
}

}  // namespace
