// The exact subtractive seeded generator that levels are reproduced from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lang {

class Random {
 public:
  // Seeded from a non-reproducible source: for draws that need not repeat.
  Random();
  // The same seed always yields the same sequence; INT_MIN behaves as INT_MAX.
  explicit Random(int32_t seed);

  // The draws are inline: the board generator makes hundreds of them for every board.

  // 0 to 2147483646.
  int32_t Next() { return InternalSample(); }
  // 0 to maxValue - 1, or 0 when maxValue is 0 (a draw is still consumed); std::out_of_range when negative.
  int32_t Next(int32_t maxValue) {
    if (maxValue < 0)
      FailNegativeMax();
    return static_cast<int32_t>(Sample() * maxValue);
  }
  // minValue to maxValue - 1, or minValue when they are equal; std::out_of_range when minValue > maxValue.
  int32_t Next(int32_t minValue, int32_t maxValue);
  // [0, 1).
  double NextDouble() { return Sample(); }

  // The same state: both give the same draws from here on.
  bool operator==(const Random&) const = default;

 private:
  static constexpr int32_t kBig = 2147483647;

  int32_t InternalSample() {
    if (++inext_ >= 56)
      inext_ = 1;
    if (++inextp_ >= 56)
      inextp_ = 1;
    // The low 32 bits as a signed value: well defined since C++20, unlike a signed overflow.
    int32_t result =
        static_cast<int32_t>(static_cast<uint32_t>(int64_t{seedArray_[static_cast<std::size_t>(inext_)]} -
                                                   seedArray_[static_cast<std::size_t>(inextp_)]));
    if (result == kBig)
      --result;
    // Branch-free: half the draws are negative here, so a branch would be mispredicted half the time.
    result += (result >> 31) & kBig;
    seedArray_[static_cast<std::size_t>(inext_)] = result;
    return result;
  }
  double Sample() { return InternalSample() * (1.0 / kBig); }
  double SampleForLargeRange();
  [[noreturn]] static void FailNegativeMax();

  std::array<int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace lang
