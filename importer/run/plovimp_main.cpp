// The import program: started by the UI add-on with the exchange file's
// path as its command tail.
#include <cstdio>
#include <cstring>
#include <string>

#include "plat/standard_options.h"
#include "run/import_app.h"

namespace {
constexpr char Description[] =
    "Hämtar faxmottagare ur en adressbok, en CSV-fil eller enhetens kortnummerlista och skriver dem\n"
    "till UTBYTESFIL åt dialogrutan som startade programmet. Startas av faxtillägget.\n";
}  // namespace

int main(int argc, char** argv) {
  // Both variants, plovimp and plovimp-compact, are this program.
  const char* slash = std::strrchr(argv[0], '/');
  const std::string program = slash ? slash + 1 : argv[0];
  const std::string usage = "användning: " + program + " UTBYTESFIL\n" + Description;
  if (auto status = plat::AnswerStandardOption(argc, argv, program, usage)) return *status;
  if (argc < 2) {
    std::fputs(usage.c_str(), stderr);
    return plat::UsageStatus;
  }
  CImportApp app;
  return plat::RunApp(app, argc, argv);
}
