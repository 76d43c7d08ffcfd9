// The shortest and longest word (and path) a level allows.
#pragma once

#include <string>
#include <tuple>

#include "engine/JsonFields.h"

class WordSizeLimits {
 public:
  WordSizeLimits() = default;
  // Note the order: minimum first, unlike the stored fields.
  WordSizeLimits(int minWordSize, int maxWordSize) : maxWordSize(maxWordSize), minWordSize(minWordSize) {}

  int MaxWordSize() const { return maxWordSize; }
  int MinWordSize() const { return minWordSize; }
  // "Min 3 Max 5".
  std::string ToString() const {
    return "Min " + std::to_string(minWordSize) + " Max " + std::to_string(maxWordSize);
  }

  friend bool operator==(const WordSizeLimits&, const WordSizeLimits&) = default;

  int maxWordSize = 0;
  int minWordSize = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("maxWordSize", &WordSizeLimits::maxWordSize),
                      engine::Field("minWordSize", &WordSizeLimits::minWordSize)};
  }
};
