/*
 * Walks the arguments once, left to right, offering each to the recipient parser before the
 * command's own options are compared. Checks that need the whole line, such as a document being
 * present and exactly one destination, wait until the loop is done. The first error ends the parse
 * with a message and no options.
 */
#include "command/print_options.h"

std::optional<PrintOptions> ParsePrintOptions(const std::vector<std::string>& args, std::string& error) {
  PrintOptions options;
  bool haveOutput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const RecipientOption recipient = TakeRecipientOption(args, i, options.fax, error);
    if (recipient == RecipientOption::Wrong) return std::nullopt;
    if (recipient == RecipientOption::Taken) continue;
    const bool takesValue = arg == "-o" || arg == "--device" || arg == "-d" || arg == "--queue" || arg == "--set" ||
                            arg == "--name" || arg == "--hold-key-file";
    // Tested once here, so the branches below can read args[++i] unchecked. The value is taken as
    // it stands, even with a leading dash, which is how "-o -" gets through.
    if (takesValue && i + 1 == args.size()) {
      error = arg + " saknar sitt värde";
      return std::nullopt;
    }
    if (arg == "-o") {
      options.output = args[++i];
      haveOutput = true;
    } else if (arg == "--device") {
      options.device = ParseDeviceAddress(args[++i], error);
      if (!options.device) return std::nullopt;
    } else if (arg == "-d" || arg == "--queue") {
      options.queue = args[++i];
      if (options.queue.empty()) {
        error = arg + ": köns namn saknas";
        return std::nullopt;
      }
    } else if (arg == "--set") {
      options.settings.push_back(args[++i]);
    } else if (arg == "--name") {
      options.documentName = args[++i];
    } else if (arg == "--hold-key-file") {
      options.holdKeyFile = args[++i];
    } else if (arg == "--color") {
      options.color = true;
    } else if (arg == "--collate") {
      options.collate = true;
    } else if (arg.starts_with("--hold-key") || arg.starts_with("--password")) {
      // Must stay after the exact match of --hold-key-file, which shares this prefix.
      error = arg + ": koden för säker utskrift tas aldrig från kommandoraden; använd --hold-key-file";
      return std::nullopt;
    } else if (arg.starts_with("-")) {
      error = arg + ": okänd flagga";
      return std::nullopt;
    } else if (!options.input.empty()) {
      error = "bara ett dokument per jobb";
      return std::nullopt;
    } else {
      options.input = arg;
    }
  }
  if (options.input.empty()) {
    error = "dokumentet saknas";
    return std::nullopt;
  }
  if (!CheckFaxRequest(options.fax, error)) return std::nullopt;
  // Counts kinds of destination, not options: "-o a -o b" counts 1 and the last wins, while "-o a
  // -d k" counts 2 and is refused.
  if (int(haveOutput) + int(options.device.has_value()) + int(!options.queue.empty()) != 1) {
    error = "ange en av -o FIL, --device VÄRD[:PORT] och -d KÖ";
    return std::nullopt;
  }
  return options;
}
