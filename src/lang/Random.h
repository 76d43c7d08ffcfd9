// The exact subtractive seeded generator that levels are reproduced from.
#pragma once

#include <array>
#include <cstdint>

namespace lang {

class Random {
 public:
  // Seeded from a non-reproducible source: for draws that need not repeat.
  Random();
  // The same seed always yields the same sequence; INT_MIN behaves as INT_MAX.
  explicit Random(int32_t seed);

  // 0 to 2147483646.
  int32_t Next();
  // 0 to maxValue - 1, or 0 when maxValue is 0 (a draw is still consumed); std::out_of_range when negative.
  int32_t Next(int32_t maxValue);
  // minValue to maxValue - 1, or minValue when they are equal; std::out_of_range when minValue > maxValue.
  int32_t Next(int32_t minValue, int32_t maxValue);
  // [0, 1).
  double NextDouble();

 private:
  int32_t InternalSample();
  double Sample();
  double SampleForLargeRange();

  std::array<int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace lang
