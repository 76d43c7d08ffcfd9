// The one-byte key of the word files' byte scramble, shared by the loader and the word-list tool (which reads
// this line, so keep its form).
#pragma once

#include <cstdint>

namespace Words {

inline constexpr std::uint8_t kScrambleKey = 0x4B;

}  // namespace Words
