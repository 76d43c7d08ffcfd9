// Date-time helpers of the interface code and the day boundaries.
#pragma once

#include "lang/DateTime.h"

namespace Extentions {

class DateTimeExtensions {
 public:
  // The same year, month and day at 00:00 marked as UTC, with no time-zone conversion.
  static lang::DateTime StartOfDayUtc(lang::DateTime date) {
    return lang::DateTime::SpecifyKind(date.Date(), lang::DateTimeKind::Utc);
  }
};

}  // namespace Extentions
