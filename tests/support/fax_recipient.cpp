/*
 * Builds a record by copying the defaults and overwriting the name, the fax number and the speed
 * dial flag, both texts passing through wide characters.
 */
#include "support/fax_recipient.h"

#include "plat/text.h"

FaxRecipient MakeRecipient(std::string_view name, std::string_view number, bool speedDial) {
  FaxRecipient recipient = DefaultFaxRecipient;
  plat::WideToAnsiField(plat::AnsiToWide(name), recipient.name, FaxTextField);
  plat::WideToAnsiField(plat::AnsiToWide(number), recipient.faxNumber, FaxTextField);
  recipient.isSpeedDial = speedDial ? 1 : 0;
  return recipient;
}
