// "plovhost print": the saved settings with the options over them, one job,
// and its delivery to a file, standard output or a device.
#pragma once
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "addon_table.h"
#include "command/print_options.h"

// The exit status: 0 done, 1 the job failed (the message is on `messages`).
// `in` is standard input (the hold key), `out` standard output (the job with
// "-o -", else the report: the recipients and the job's request id);
// `terminal` the descriptor of standard input when it is a terminal.
int RunPrintCommand(const PrintOptions& options, const std::vector<const AddOnTable*>& addOns, std::istream& in,
                    std::ostream& out, std::ostream& messages, int terminal = -1);

// The add-ons in the host's list order, loaded when the command needs them:
// once the document's render has started. Nothing, with a message in
// `error`, when one cannot be loaded.
using AddOnLoader = std::function<std::optional<std::vector<const AddOnTable*>>(std::string& error)>;
// The same with the add-ons loaded by `loadAddOns`.
int RunPrintCommand(const PrintOptions& options, const AddOnLoader& loadAddOns, std::istream& in, std::ostream& out,
                    std::ostream& messages, int terminal = -1);
