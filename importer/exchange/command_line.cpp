/*
 * Cuts the command tail at its first blank; without a blank the whole tail is the path, and a
 * leading blank gives an empty one.
 */
#include "exchange/command_line.h"

std::u16string ExchangePathFromTail(std::u16string_view commandTail) {
  return std::u16string(commandTail.substr(0, commandTail.find(u' ')));
}
