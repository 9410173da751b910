// A fax job's recipients as a print queue's job names them: the scheduler's
// fax convention "phone" (with "faxPrefix"), and "plov-recipient" holding
// several recipients, each "Namn <nummer>", "nummer" or "#kortnummer",
// separated by ';'; "plov-delay" TT:MM for delayed sending. They go through
// the same recipient rules as plovhost's recipient options.
#pragma once
#include <string>

#include "filter/job_options.h"
#include "recipients/recipient_request.h"

constexpr const char* RecipientOptionName = "plov-recipient";
constexpr const char* DelayOptionName = "plov-delay";
// The print dialog's own field for the numbers (the description's custom
// text option): taken as entries of the recipient list.
constexpr const char* FaxNumbersKeyword = "PLOVFaxNumbers";
constexpr int FaxNumbersMaxChars = 255;

// False with a message when an option is wrong in itself.
bool FaxRequestFromOptions(const OptionMap& options, FaxRequest& request, std::string& error);
