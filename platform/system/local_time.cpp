// Local time: the setting PLOV_LOCAL_TIME fixes it, else the clock.
#include <time.h>

#include <cstdio>

#include "plat/system.h"

namespace plat {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28 in
  // 1900.
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Sakamoto's method; 0 = Sunday.
int DayOfWeek(int year, int month, int day) {
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, so a leap day comes last: 2024-01-01 gives
  // 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7 = 1, Monday.
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

// "YYYY-MM-DD hh:mm:ss", every field in range.
std::optional<LocalTime> ParseFixedTime(const std::string& text) {
  LocalTime t;
  int consumed = 0;
  // %n is not counted in the 6; it stores the length read, so text after the seconds is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &consumed) != 6 ||
      static_cast<std::size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it as an index.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour < 0 ||
      t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) {
    return std::nullopt;
  }
  t.dayOfWeek = DayOfWeek(t.year, t.month, t.day);
  return t;
}

LocalTime ClockTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm fields{};
  localtime_r(&now.tv_sec, &fields);
  LocalTime t;
  t.year = fields.tm_year + 1900;
  t.month = fields.tm_mon + 1;
  t.day = fields.tm_mday;
  t.hour = fields.tm_hour;
  t.minute = fields.tm_min;
  t.second = fields.tm_sec;
  // tm_wday also has 0 for Sunday, as DayOfWeek does.
  t.dayOfWeek = fields.tm_wday;
  // Division cuts off, so 999999999 ns gives 999, never 1000.
  t.milliseconds = static_cast<int>(now.tv_nsec / 1000000);
  return t;
}

}  // namespace

LocalTime GetLocalTime() {
  if (std::optional<std::string> setting = GetSetting("PLOV_LOCAL_TIME")) {
    // A malformed setting falls through to the clock.
    if (std::optional<LocalTime> fixed = ParseFixedTime(*setting)) return *fixed;
  }
  return ClockTime();
}

}  // namespace plat
