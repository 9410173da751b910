// The options of "plovhost print".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "job/device_connection.h"

struct PrintOptions {
  std::string input;
  std::string output;                     // a file, or "-" for standard output
  std::optional<DeviceAddress> device;    // instead of an output
  std::string queue;                      // a print queue of the scheduler, instead of both
  std::vector<std::string> settings;      // "KEY=VALUE", applied in order
  std::optional<std::string> documentName;// else the input's file name
  std::string holdKeyFile;                // "-": standard input
  bool color = false;
};

constexpr const char* PrintUsage =
    "användning: plovhost print (-o FIL | -o - | --device VÄRD[:PORT] | -d KÖ) [--set NAMN=VÄRDE]...\n"
    "                          [--name DOKUMENTNAMN] [--hold-key-file FIL | --hold-key-file -]\n"
    "                          [--color] DOKUMENT\n";

// args: what follows "print". Nothing, with a message, for a wrong command line.
std::optional<PrintOptions> ParsePrintOptions(const std::vector<std::string>& args, std::string& error);
