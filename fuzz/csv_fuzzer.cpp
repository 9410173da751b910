// The input is a comma-separated file read with the columns found from its
// header, and, line by line, the splitter and the cleaning of its fields.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "readers/csv_reader.h"
#include "readers/text_fields.h"
#include "records/source_type.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UseQuietUser();
  const std::u16string path = ScratchPath("fuzz.csv");
  WriteInput(path, data, size);
  CsvCandidates candidates;
  LoadCsvCandidates(path, SourceCsvAutomatic, candidates);

  std::vector<char> line(data, data + size);
  line.push_back(0);
  char* fields[MaxLineFields];
  fields[0] = line.data();
  const int count = SplitFields(fields);
  for (int i = 0; i < count; ++i) {
    std::vector<char> copy(fields[i], fields[i] + std::strlen(fields[i]) + 1);
    CleanFaxNumber(copy.data());
    ReplaceBrackets(fields[i]);
    TrimBlanks(fields[i]);
  }
  return 0;
}
