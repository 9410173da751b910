/*
 * Builds the local time's text, splitting minutes and seconds into digits: 5 gives "05".
 */
#include "time_string.h"

#include <cstdio>

#include "plat/system.h"

int DoTimeString(char* buffer) {
  const plat::LocalTime now = plat::GetLocalTime();
  return std::snprintf(buffer, 32, "Time %d:%d%d:%d%d", now.hour, now.minute / 10, now.minute % 10, now.second / 10,
                       now.second % 10);
}
