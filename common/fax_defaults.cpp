/*
 * Defines the constant default records; members not named are zero, and constinit guarantees they
 * are ready before any code runs.
 */
#include "fax_records.h"

constinit const FaxRecipient DefaultFaxRecipient{.sendMode = SendModeNormal, .printAtRelay = '0'};

constinit const FaxDocSettings DefaultFaxDS{.outputMode = 0, .resolution = 1, .report = 1, .header = 1};

constinit const FaxSendSettings DefaultFaxSS{};
