// CSV files larger than the blocks they are read in: lines that cross a
// block's end, a line longer than a block, a record over many lines, and files whose first block does
// not tell whether they are UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/csv_reader.h"
#include "readers/csv_text.h"
#include "records/reader_results.h"
#include "records/source_type.h"
#include "support/scratch_folder.h"

namespace {

using Pair = std::pair<std::string, std::string>;

struct Expected {
  std::string file;
  std::vector<Pair> pairs;
  int rejected = 0;
};

// count data lines "Namn i,08-i,note" with "\r\n" after a header, 100
// bytes of note each; every 97th line has no number and every 89th is empty.
Expected ManyLines(int count, const std::string& name = "Namn", const std::string& expectedName = "") {
  const std::string note(100, '-');
  Expected e{"Namn,Fax,Anteckning\r\n"};
  for (int i = 0; i < count; ++i) {
    if (i % 89 == 0) {
      e.file += "\r\n";
      continue;
    }
    const std::string number = i % 97 == 0 ? "" : "08-" + std::to_string(i);
    e.file += name + " " + std::to_string(i) + "," + number + "," + note + "\r\n";
    e.pairs.emplace_back((expectedName.empty() ? name : expectedName) + " " + std::to_string(i), number);
    if (number.empty()) ++e.rejected;
  }
  return e;
}

std::vector<Pair> Pairs(const CsvCandidates& candidates) {
  std::vector<Pair> pairs;
  for (const ShortRecord& r : candidates.records) pairs.emplace_back(r.name, r.faxNumber);
  return pairs;
}

TEST(CsvBlocks, LargeFilesReadAsSmallOnes) {
  Expected lines = ManyLines(5000);
  Expected longLine = ManyLines(100);
  longLine.file += std::string(600 * 1024, 'x') + ",1\r\n" + "Sist,2\r\n";
  longLine.pairs.insert(longLine.pairs.end(), {{std::string(30, 'x'), "1"}, {"Sist", "2"}});
  Expected tail = ManyLines(2500);
  tail.file += "Utan radslut,3";
  Expected asciiThenAnsi = ManyLines(2500);
  asciiThenAnsi.file += "\xC5sa,4\r\n";
  asciiThenAnsi.pairs.emplace_back("\xC5sa", "4");
  Expected asciiThenUtf8 = ManyLines(2500);
  asciiThenUtf8.file += "\xC3\x85sa,5\r\n";
  asciiThenUtf8.pairs.emplace_back("\xC5sa", "5");
  Expected multiLine = ManyLines(2500);
  std::string note;
  for (int i = 0; i < 6000; ++i) note += std::string(100, 'y') + "\r\n";
  multiLine.file += "\"Flera\r\nrader\",08-9,\"" + note + "\"\r\nSist,2\r\n";
  multiLine.pairs.insert(multiLine.pairs.end(), {{"Flera rader", "08-9"}, {"Sist", "2"}});
  // UTF-8 from the first block on, converted block by block: letters of two
  // bytes, a letter and its combining mark, and a multi-line record.
  Expected utf8 = ManyLines(3000, "\xC3\x85sa", "\xC5sa");
  const Expected more = ManyLines(2000, "\xC3\x96rjan", "\xD6rjan");
  utf8.file += "\"A\xCC\x8A\r\nsa\",7\r\n" + more.file.substr(more.file.find('\n') + 1);
  utf8.pairs.emplace_back("\xC5 sa", "7");
  utf8.pairs.insert(utf8.pairs.end(), more.pairs.begin(), more.pairs.end());
  utf8.rejected += more.rejected;
  Expected ansiFirst = ManyLines(2500,
                                 "\xD6"
                                 "berg");
  Expected emptyLines{std::string(400 * 1024, '\n') + "Namn,Fax\n" + "Bo,6\n", {{"Bo", "6"}}};
  const struct {
    const char* what;
    const Expected& expected;
  } cases[] = {{"5,000 lines", lines},
               {"a line longer than a block", longLine},
               {"a last line without line feed", tail},
               {"a record over many lines and blocks", multiLine},
               {"UTF-8 in every block", utf8},
               {"ANSI after the first block", asciiThenAnsi},
               {"UTF-8 after the first block", asciiThenUtf8},
               {"ANSI in the first block", ansiFirst},
               {"the header after a block of empty lines", emptyLines}};
  for (const auto& c : cases) {
    ScratchFolder dir;
    CsvCandidates candidates;
    EXPECT_EQ(LoadCsvCandidates(dir.write("in.csv", c.expected.file), SourceCsvAutomatic, candidates), 0) << c.what;
    EXPECT_EQ(Pairs(candidates), c.expected.pairs) << c.what;
    EXPECT_EQ(candidates.rejected, c.expected.rejected) << c.what;
  }
}

TEST(CsvBlocks, NamesTheCodePageCannotHoldAreNotedInAnyBlock) {
  ScratchFolder dir;
  CsvCandidates candidates;
  const std::string file = ManyLines(4000, "\xC3\x85sa").file + "\xC5\x81ukasz,9\r\n";
  EXPECT_EQ(LoadCsvCandidates(dir.write("in.csv", file), SourceCsvAutomatic, candidates), 0);
  ASSERT_FALSE(candidates.records.empty());
  EXPECT_EQ(Pairs(candidates).back(), Pair("?ukasz", "9"));
  EXPECT_EQ(candidates.unfitNames, std::vector<std::u16string>{u"\u0141ukasz"});
}

TEST(CsvBlocks, FaultsAfterTheFirstBlock) {
  ScratchFolder dir;
  CsvCandidates candidates;
  const std::string file = ManyLines(2500).file + "\"Bo,7\r\n" + "Efter,8\r\n";
  EXPECT_EQ(LoadCsvCandidates(dir.write("in.csv", file), SourceCsvAutomatic, candidates), ReaderInvalidCsv);
  // The good lines before the open quotation mark are given up too: a faulty file yields no
  // partial list.
  EXPECT_TRUE(candidates.records.empty());
  const std::string onlyEmpty(300 * 1024, '\n');
  // A file of empty lines has content but no header, hence this code and not ReaderNothingRead,
  // which a zero-byte file gives.
  EXPECT_EQ(LoadCsvCandidates(dir.write("empty.csv", onlyEmpty), SourceCsvAutomatic, candidates), ReaderNoFaxColumn);
}

TEST(CsvBlocks, Utf8ScanOfPartsAnswersAsOfTheWhole) {
  const std::string texts[] = {
      "\xEF\xBB\xBF"
      "Bo",
      "\xEF\xBB",
      "Namn \xC3\x85sa",
      "\xE2\x82\xAC \xF0\x9F\x98\x80",
      "\xC3",
      "\xE0\x80\x80",
      "\xED\xA0\x80",
      "\xF4\x90\x80\x80",
      "ascii",
      "\xC5sa",
      "\xC3\x85\xC3"};
  for (const std::string& text : texts) {
    for (std::size_t split = 0; split <= text.size(); ++split) {
      Utf8Scan scan;
      scan.add(std::string_view(text).substr(0, split));
      const bool settled = scan.decided(), early = scan.isUtf8();
      scan.add(std::string_view(text).substr(split));
      EXPECT_EQ(scan.isUtf8(), IsUtf8Text(text)) << text << " split at " << split;
      if (settled) {
        EXPECT_EQ(early, IsUtf8Text(text)) << text << " split at " << split;
      }
    }
  }
}

}  // namespace
