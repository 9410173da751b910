// The queue's printer description (PPD): the options of queue_options with
// the host's defaults, Swedish texts, and the filter that runs the add-ons.
#pragma once
#include <ostream>

// Written in ISO Latin 1, as the description's encoding line says.
void WritePrinterDescription(std::ostream& out);
