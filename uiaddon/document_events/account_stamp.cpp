/*
 * Joins the user and computer names into a fixed field, with a placeholder for a name that is
 * missing or empty.
 */
#include "document_events/account_stamp.h"

#include <cstring>
#include <string>

#include "plat/system.h"
#include "plat/text.h"

namespace {
constexpr int StampChars = 31;
}  // namespace

void BuildAccountStamp(char (&stamp)[32]) {
  std::memset(stamp, 0, sizeof stamp);
  std::u16string user;
  if (!plat::GetUserName(user) || user.empty()) user = u"UnknownUser";
  // The limit of 31 leaves the last zero byte from the memset as terminator. A 30-character user
  // name leaves room for the backslash but none for the computer name.
  int length = plat::WideToAnsi(std::u16string_view(user).substr(0, StampChars), stamp, StampChars);
  if (length < StampChars) stamp[length++] = '\\';
  if (length < StampChars) {
    std::u16string computer;
    if (!plat::GetComputerName(computer) || computer.empty()) computer = u"UnknownHost";
    plat::WideToAnsi(computer, stamp + length, StampChars - length);
  }
}
