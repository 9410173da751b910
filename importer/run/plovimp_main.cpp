// The import program: started by the UI add-on with the exchange file's
// path as its command tail.
#include <cstdio>
#include <cstring>

#include "plat/standard_options.h"
#include "run/import_app.h"

namespace {
constexpr char UsageText[] =
    "användning: plovimp UTBYTESFIL\n"
    "Hämtar faxmottagare ur en adressbok, en CSV-fil eller enhetens kortnummerlista och skriver dem\n"
    "till UTBYTESFIL åt dialogrutan som startade programmet. Startas av faxtillägget.\n";
}  // namespace

int main(int argc, char** argv) {
  const char* slash = std::strrchr(argv[0], '/');
  if (auto status = plat::AnswerStandardOption(argc, argv, slash ? slash + 1 : argv[0], UsageText)) return *status;
  if (argc < 2) {
    std::fputs(UsageText, stderr);
    return plat::UsageStatus;
  }
  CImportApp app;
  return plat::RunApp(app, argc, argv);
}
