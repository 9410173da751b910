// The options of "plovhost print".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "job/device_connection.h"
#include "recipients/recipient_request.h"

struct PrintOptions {
  std::string input;
  std::string output;                       // a file, or "-" for standard output
  std::optional<DeviceAddress> device;      // instead of an output
  std::string queue;                        // a print queue of the scheduler, instead of both
  std::vector<std::string> settings;        // "KEY=VALUE", applied in order
  std::optional<std::string> documentName;  // else the input's file name
  std::string holdKeyFile;                  // "-": standard input
  bool color = false;
  bool collate = false;  // copies of the whole document (--set Copies=N)
  FaxRequest fax;        // recipients from the command line
};

constexpr const char* PrintUsage =
    "användning: plovhost print (-o FIL | -o - | --device VÄRD[:PORT] | -d KÖ) [--set NAMN=VÄRDE]...\n"
    "                          [--name DOKUMENTNAMN] [--hold-key-file FIL | --hold-key-file -]\n"
    "                          [--color] [--collate] [MOTTAGARE...] DOKUMENT\n"
    "            plovhost print --help\n";

constexpr const char* PrintOptionsHelp =
    "Skriver ut ett PDF-, PostScript- eller PCL XL-dokument genom fax- och utskriftstilläggen.\n"
    "  -o FIL | -o -             jobbet till en fil, eller till standardutmatningen\n"
    "  --device VÄRD[:PORT]      jobbet direkt till enheten (port 9100 om inget annat anges)\n"
    "  -d KÖ | --queue KÖ        jobbet till utskriftssystemets (CUPS) kö, som ett färdigt jobb\n"
    "  --set NAMN=VÄRDE          en inställning ur PLOVPRN.INI eller PLOVJOB.INI för det här jobbet\n"
    "  --name DOKUMENTNAMN       dokumentets namn (annars filnamnet)\n"
    "  --hold-key-file FIL | -   koden för säker utskrift (--set OutputMode=1), fyra siffror, från en\n"
    "                            fil eller standardinmatningen; vid en terminal frågar plovhost utan eko\n"
    "  --color                   återge i färg\n"
    "  --collate                 sorterade exemplar: hela dokumentet för varje exemplar (--set Copies=N)\n";

// args: what follows "print". Nothing, with a message, for a wrong command line.
std::optional<PrintOptions> ParsePrintOptions(const std::vector<std::string>& args, std::string& error);
