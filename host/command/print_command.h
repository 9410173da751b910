// "plovhost print": the saved settings with the options over them, one job,
// and its delivery to a file, standard output or a device.
#pragma once
#include <istream>
#include <ostream>
#include <vector>

#include "addon_table.h"
#include "command/print_options.h"

// The exit status: 0 done, 1 the job failed (the message is on `messages`).
// `in` is standard input (the hold key), `out` standard output (the job with
// "-o -", else the report: the recipients and the job's request id);
// `terminal` the descriptor of standard input when it is a terminal.
int RunPrintCommand(const PrintOptions& options, const std::vector<const AddOnTable*>& addOns, std::istream& in,
                    std::ostream& out, std::ostream& messages, int terminal = -1);
