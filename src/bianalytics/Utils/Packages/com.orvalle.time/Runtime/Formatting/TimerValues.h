// The text of two or three timer values: the first as it is, the others with at least two digits, one
// blank between them.
#pragma once

#include <initializer_list>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TextValueTime.h"

namespace Orvalle::TimeService {

inline std::string JoinTimerValues(const TextValueTime& first,
                                   std::initializer_list<TextValueTime> following) {
  std::string text = first.ToString();
  for (const TextValueTime& value : following) {
    std::string digits = std::to_string(value.Value);
    if (value.Value >= 0 && digits.size() < 2) {
      digits.insert(0, "0");
    }
    text += " " + digits + value.TimeSuffix;
  }
  return text;
}

}  // namespace Orvalle::TimeService
