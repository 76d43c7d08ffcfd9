// A uniformly drawn element of a list.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/Random.h"

namespace Extentions {

class RandomExtensions {
 public:
  // An element at an index drawn with the engine's shared generator in [0, count); valid as long as the
  // list is unchanged. An empty list is a caller error: std::invalid_argument.
  template <class T>
  static const T& Random(const std::vector<T>& list) {
    if (list.empty()) {
      throw std::invalid_argument("RandomExtensions::Random needs a list with at least one element");
    }
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
};

}  // namespace Extentions
