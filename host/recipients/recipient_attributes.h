// A fax job's recipients as job attributes: one value per recipient, each
// every field the recipient carries ("name=Anna Berg;number=08-555;mode=F4800"),
// so that a released job reaches the queue's filter whole. The scheduler
// joins the values of an attribute with commas in the filter's options, so
// a value never holds a bare comma: ',', ';', '=' and '%' are written as
// %2C, %3B, %3D and %25, and so is every control character.
#pragma once
#include <string>
#include <vector>

#include "recipients/recipient_request.h"

inline constexpr const char* RecipientsAttribute = "plov-fax-recipients";
inline constexpr std::size_t MaxAttributeValue = 1023;  // IPP's limit on a text value

// The value for one typed recipient or speed dial (the kinds a dialog leaves).
std::string RecipientAttributeValue(const RecipientRequest& recipient);

// The recipients of the attribute as the filter's options hold it (the
// values joined with commas), appended to `request`. False with a Swedish
// message naming the recipient when a value is wrong in itself.
bool TakeRecipientAttribute(const std::string& joined, FaxRequest& request, std::string& error);
