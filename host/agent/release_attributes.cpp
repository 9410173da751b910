/*
 * Packs the answers for a held job into named attributes with lists of values.
 */
#include "agent/release_attributes.h"

#include "filter/fax_options.h"
#include "filter/queue_options.h"
#include "recipients/recipient_attributes.h"

JobAttributes RecipientAttributes(const FaxRequest& request) {
  JobAttributes attributes;
  std::vector<std::string> values;
  // An empty request still yields the recipients attribute, without values.
  for (const RecipientRequest& recipient : request.recipients) values.push_back(RecipientAttributeValue(recipient));
  attributes.emplace_back(RecipientsAttribute, std::move(values));
  // Hour "07" and minute "05" become the single value "07:05".
  if (request.delay) attributes.push_back({DelayOptionName, {request.delay->hour + ":" + request.delay->minute}});
  return attributes;
}

JobAttributes HoldKeyAttributes(const std::string& key) { return {{HoldKeyKeyword, {key}}}; }
