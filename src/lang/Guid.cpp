// Random identifiers from the device's entropy.
#include "lang/Guid.h"

#include <random>

namespace lang {

Guid Guid::NewGuid() {
  // A fresh device draw per identifier: a seeded generator would repeat identifiers across processes that
  // happen to share a seed.
  std::random_device device;
  Guid guid;
  for (std::size_t i = 0; i < guid.bytes_.size(); i += 4) {
    const std::uint32_t word = device();
    for (std::size_t b = 0; b < 4; ++b) {
      guid.bytes_[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
  }
  guid.bytes_[6] = static_cast<std::uint8_t>((guid.bytes_[6] & 0x0F) | 0x40);
  guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3F) | 0x80);
  return guid;
}

std::string Guid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      text.push_back('-');
    }
    text.push_back(kDigits[bytes_[i] >> 4]);
    text.push_back(kDigits[bytes_[i] & 0x0F]);
  }
  return text;
}

}  // namespace lang
