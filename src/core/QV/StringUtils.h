// Random texts over a character set.
#pragma once

#include <string>
#include <string_view>

class StringUtils {
 public:
  // `length` characters of `chars`, each drawn independently and uniformly; empty when `chars` is empty or
  // `length` is not positive. The draws come from the device's entropy, not from the engine's shared
  // generator, so that a seeded shared generator can never make two installs draw the same user id.
  static std::string RandomString(std::string_view chars, int length);
};
