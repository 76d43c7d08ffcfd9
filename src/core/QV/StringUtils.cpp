// Random texts over a character set.
#include "core/QV/StringUtils.h"

#include <random>

// Builds a random text one character at a time from a generator that is seeded once and kept
// between calls.
std::string StringUtils::RandomString(std::string_view chars, int length) {
  std::string text;
  if (chars.empty()) {
    return text;
  }
  static std::mt19937 generator{std::random_device{}()};
  // Both bounds are inclusive: 60 characters give indices 0 to 59.
  std::uniform_int_distribution<std::size_t> index(0, chars.size() - 1);
  for (int i = 0; i < length; ++i) {
    text += chars[index(generator)];
  }
  return text;
}
