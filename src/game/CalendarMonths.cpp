// The month names the localisation terms are built from.
#include "game/CalendarMonths.h"

#include <array>

// Turns a month into its upper-case English name by table lookup, shifting 1 to 12 down to 0 to
// 11; a value outside that range gives an empty string.
std::string MonthName(Months month) {
  static constexpr std::array<const char*, 12> kNames{"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                      "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                      "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
  const int index = static_cast<int>(month) - 1;
  return index >= 0 && index < 12 ? kNames[static_cast<std::size_t>(index)] : "";
}
