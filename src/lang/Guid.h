// Random 128-bit identifiers drawn from the device's entropy, written in the usual hyphenated form.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lang {

class Guid {
 public:
  // A version-4 identifier: every bit random but the version and the variant.
  static Guid NewGuid();

  // 32 lower-case hexadecimal digits in groups 8-4-4-4-12 joined by hyphens.
  std::string ToString() const;

  const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace lang
