// One entry of the small words list as stored: the word and which of its letters are still hidden.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "engine/JsonFields.h"
#include "lang/Utf.h"

class MaskableWord {
 public:
  // The mask character of a hidden letter.
  static constexpr char16_t MASK_CHAR = u'_';

  MaskableWord() = default;
  MaskableWord(std::string text, std::string mask) : text(std::move(text)), mask(std::move(mask)) {}

  const std::string& Text() const { return text; }
  // One character per letter: the letter as shown or MASK_CHAR.
  const std::string& Mask() const { return mask; }

  // Every character of the mask is hidden (true for an empty mask).
  bool IsFullyMasked() const {
    return std::all_of(mask.begin(), mask.end(), [](char c) { return c == MASK_CHAR; });
  }
  // No character of the mask is hidden (true for an empty mask).
  bool IsFullyUnmasked() const { return mask.find(static_cast<char>(MASK_CHAR)) == std::string::npos; }
  // The mask's character at `index` (UTF-16 units) is hidden; `index` must lie inside the mask.
  bool IsMasked(std::size_t index) const { return lang::Utf::ToUtf16(mask).at(index) == MASK_CHAR; }

  std::string text;
  std::string mask;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("text", &MaskableWord::text), engine::Field("mask", &MaskableWord::mask)};
  }
};
