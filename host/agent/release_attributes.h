// What a held job gets on release: its recipients, one value each, and the
// delayed send; or the hold key of a secure print.
#pragma once
#include <string>

#include "agent/held_jobs.h"
#include "recipients/recipient_request.h"

JobAttributes RecipientAttributes(const FaxRequest& request);
JobAttributes HoldKeyAttributes(const std::string& key);
