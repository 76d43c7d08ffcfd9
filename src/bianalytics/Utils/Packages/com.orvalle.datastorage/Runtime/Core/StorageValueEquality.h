// When two stored values count as the same: reals also when both are not-a-number, date-times by ticks, an
// absent text only as another absent text.
#pragma once

#include <cmath>
#include <type_traits>

namespace Orvalle::DataStorage {

template <class T>
bool SameStoredValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

}  // namespace Orvalle::DataStorage
