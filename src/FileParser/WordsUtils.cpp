// The word files' byte scramble and the small text and number helpers.
#include "FileParser/WordsUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "FileParser/Chunks.h"
#include "FileParser/WordsScramble.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "lang/Cast.h"
#include "lang/Math.h"
#include "lang/NumberText.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"

namespace Words {
namespace {

// The length of the well-formed UTF-8 sequence at p (shortest form, no surrogate, at most U+10FFFF), or 0.
int SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = *p;
  if (lead < 0x80) {
    return 1;
  }
  int extra = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (end - p <= extra || p[1] < low || p[1] > high) {
    return 0;
  }
  for (int i = 2; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) {
      return 0;
    }
  }
  return extra + 1;
}

// A part of a large file is worth a thread of its own from this size on.
constexpr std::size_t kPartBytes = std::size_t{1} << 20;

// Subtracts the shift from bytes [from, to), byte i of the span standing at start + i in its file.
void UnscrambleRange(std::span<std::uint8_t> bytes, std::size_t start, std::size_t from, std::size_t to) {
  // The shift repeats every 256 bytes, so one period of it (and the 7 bytes after, so that eight bytes can be
  // read from any place in the period) is subtracted eight bytes at a time with byte-wise (borrow-free) word
  // arithmetic.
  alignas(8) std::array<std::uint8_t, 256 + 7> shift;
  for (std::size_t i = 0; i < shift.size(); ++i) {
    shift[i] = static_cast<std::uint8_t>(i + kScrambleKey);
  }
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  std::size_t i = from;
  for (; i + 8 <= to; i += 8) {
    std::uint64_t stored;
    std::uint64_t key;
    std::memcpy(&stored, bytes.data() + i, 8);
    std::memcpy(&key, shift.data() + ((start + i) & 255), 8);
    const std::uint64_t plain = ((stored | kHigh) - (key & ~kHigh)) ^ ((stored ^ ~key) & kHigh);
    std::memcpy(bytes.data() + i, &plain, 8);
  }
  for (; i < to; ++i) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] - shift[(start + i) & 255]);
  }
}

void Unscramble(std::span<std::uint8_t> bytes) {
  const std::size_t parts = Chunks::Count(bytes.size(), kPartBytes);
  Chunks::Run(parts, [&](std::size_t part) {
    const auto bound = [&](std::size_t k) { return k == parts ? bytes.size() : bytes.size() * k / parts; };
    UnscrambleRange(bytes, 0, bound(part), bound(part + 1));
  });
}

// The text unchanged when it is well-formed UTF-8 (the common case, which spares a round trip through
// UTF-16), else decoded with ill-formed sequences replaced by U+FFFD.
std::string Decoded(std::string text) {
  const std::size_t parts = Chunks::Count(text.size(), kPartBytes);
  // A part starts where a sequence may start: past any continuation bytes. Pieces of well-formed text cut
  // there are well-formed, and well-formed pieces join into well-formed text.
  std::vector<std::size_t> bounds(parts + 1, text.size());
  for (std::size_t k = 1; k < parts; ++k) {
    std::size_t at = text.size() * k / parts;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
      ++at;
    }
    bounds[k] = at;
  }
  bounds[0] = 0;
  std::vector<char> wellFormed(parts);
  Chunks::Run(parts, [&](std::size_t part) {
    wellFormed[part] =
        Utils::IsWellFormedUtf8(std::string_view(text).substr(bounds[part], bounds[part + 1] - bounds[part]));
  });
  if (std::all_of(wellFormed.begin(), wellFormed.end(), [](char ok) { return ok != 0; })) {
    return text;
  }
  return lang::Utf::ToUtf8(lang::Utf::ToUtf16(text));
}

}  // namespace

std::string Utils::Unzip(std::vector<std::uint8_t>& bytes) {
  Unscramble(bytes);
  return Decoded(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Utils::UnscrambleAt(std::span<std::uint8_t> bytes, std::size_t fileOffset) {
  UnscrambleRange(bytes, fileOffset, 0, bytes.size());
}

bool Utils::IsWellFormedUtf8(std::string_view text) {
  // Text of ASCII and two-byte sequences only (Cyrillic, most Latin letters with marks) is checked eight
  // bytes at a time: it is well-formed when each continuation byte follows a lead byte C2..DF and each such
  // lead is followed by one. A block with any other lead is checked a sequence at a time.
  constexpr bool kBlocks = std::endian::native == std::endian::little;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Full;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  // 0x80 when the block before ended on a lead byte, so that this block must start with a continuation.
  std::uint64_t pending = 0;
  while (p < end) {
    if (kBlocks && end - p >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      const std::uint64_t lead = x & (x << 1) & kHigh;
      const std::uint64_t continuation = x & ~(x << 1) & kHigh;
      const std::uint64_t longer = lead & (x << 2);
      // C0 and C1 lead overlong forms: bits 5 to 1 all clear.
      const std::uint64_t middle = x & 0x3E3E3E3E3E3E3E3Eull;
      const std::uint64_t overlong = lead & ~((middle + kLow) | middle | kLow);
      if ((longer | overlong) == 0) {
        if (continuation != ((lead << 8) | pending)) {
          return false;
        }
        pending = (lead >> 56) & 0x80;
        p += 8;
        continue;
      }
    }
    // The block a sequence at a time, from the lead the block before ended on.
    const unsigned char* stop = std::min(p + 8, end);
    if (pending != 0) {
      --p;
      pending = 0;
    }
    while (p < stop) {
      const unsigned char lead = *p;
      if (lead < 0x80) {
        ++p;
      } else if (static_cast<unsigned char>(lead - 0xC2) <= 0xDF - 0xC2 && end - p > 1 &&
                 (p[1] & 0xC0) == 0x80) {
        p += 2;
      } else if (const int length = SequenceLength(p, end); length > 0) {
        p += length;
      } else {
        return false;
      }
    }
  }
  return pending == 0;
}

void Utils::UnzipInPlace(std::string& text) {
  Unscramble({reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
  text = Decoded(std::move(text));
}

std::vector<std::uint8_t> Utils::Zip(std::string_view text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] + static_cast<std::uint8_t>(i) + kScrambleKey);
  }
  return bytes;
}

int32_t Utils::calculateFactor(float percent, int32_t valueMin, int32_t valueMax, int32_t scatterMin,
                               int32_t scatterMax, int32_t scatterPattern) {
  const float p = std::min(percent, 1.0f);
  float scatter = static_cast<float>(scatterMax - scatterMin) * p + static_cast<float>(scatterMin);
  if (scatterPattern == 1) {
    scatter *= 0.35f;
  } else if (scatterPattern == 0) {
    scatter = 0;
  }
  const float v = static_cast<float>(valueMax - valueMin) * p + static_cast<float>(valueMin) + scatter;
  return lang::Cast::ToInt32(lang::Math::Round(v) + 0.01f);
}

void Utils::SetActive(std::span<engine::GameObject* const> objects, bool active) {
  for (engine::GameObject* object : objects) {
    object->SetActive(active);
  }
}

void Utils::SetActive(std::span<engine::Component* const> components, bool active) {
  for (engine::Component* component : components) {
    component->gameObject().SetActive(active);
  }
}

std::vector<std::string>& Utils::ToLower(std::vector<std::string>& strings) {
  for (std::string& text : strings) {
    text = lang::TextCase::ToLower(std::string_view(text));
  }
  return strings;
}

std::vector<float> Utils::FloatArrayFromCustomString(std::string_view text) {
  std::vector<float> values;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    if (bar > start) {
      values.push_back(lang::NumberText::TryParseSingle(text.substr(start, bar - start)).value_or(0.0f));
    }
    start = bar + 1;
  }
  return values;
}

std::string Utils::FloatArrayToCustomString(std::span<const float> array) {
  std::string text;
  for (float value : array) {
    text += lang::NumberText::ToString(value) + "|";
  }
  return text;
}

std::vector<float> Utils::MergeScores(std::span<const float> oldScores, std::span<const float> newScores,
                                      int32_t lastAvailableLevel) {
  std::vector<float> merged(newScores.begin(), newScores.end());
  const std::size_t taken =
      std::min({static_cast<std::size_t>(std::max(lastAvailableLevel, 0)), oldScores.size(), merged.size()});
  std::copy_n(oldScores.begin(), taken, merged.begin());
  return merged;
}

std::string Utils::RandomString(int32_t length) {
  std::string text;
  for (int32_t i = 0; i < length; ++i) {
    text += CharsSet[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(CharsSet.size())))];
  }
  return text;
}

}  // namespace Words
