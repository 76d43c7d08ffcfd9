// Range tests for any comparable values.
#pragma once

namespace Orvalle::BiAnalytics {

class GenericComparisons {
 public:
  // Both ends included.
  template <class T>
  static bool IsWithin(const T& value, const T& minimum, const T& maximum) {
    return !(value < minimum) && !(maximum < value);
  }
};

}  // namespace Orvalle::BiAnalytics
