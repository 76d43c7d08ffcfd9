// The positional number writer.
#include "core/NumbersExtensions.h"

// Takes digits from the lowest up by repeated division and puts each in front, so 5 with the table
// "01" gives 1, 0, 1.
std::string NumbersExtensions::ToNumberSystemString(std::int64_t value, std::string_view baseChars) {
  if (value < 0 || baseChars.empty()) {
    throw std::out_of_range("ToNumberSystemString takes a value of 0 or more and a non-empty digit table");
  }
  const auto base = static_cast<std::int64_t>(baseChars.size());
  std::string digits;
  // The test comes last so that 0 still yields one digit.
  do {
    digits.insert(digits.begin(), baseChars[static_cast<std::size_t>(value % base)]);
    value /= base;
  } while (value > 0);
  return digits;
}
