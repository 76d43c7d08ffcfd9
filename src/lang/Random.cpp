// The generator's seeding and draws, in 32-bit signed arithmetic that wraps around as the platform's does.
#include "lang/Random.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace lang {
namespace {

constexpr int32_t kSeed = 161803398;

// The low 32 bits as a signed value: well defined since C++20, unlike a signed overflow.
int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int32_t NonReproducibleSeed() {
  std::random_device device;
  return static_cast<int32_t>(device());
}

}  // namespace

Random::Random() : Random(NonReproducibleSeed()) {}

Random::Random(int32_t seed) {
  // The absolute value of INT32_MIN does not fit in 32 bits. With the amount kept between 0 and
  // kBig, the subtraction from kSeed cannot overflow.
  int32_t subtraction = seed == INT32_MIN ? kBig : std::abs(seed);
  int32_t mj = kSeed - subtraction;
  seedArray_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once. Slot 55 is
    // already filled and slot 0 is never drawn from.
    int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = Wrap(int64_t{mj} - mk);
    if (mk < 0)
      mk = Wrap(int64_t{mk} + kBig);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    // Updates in place, so the order matters: from i = 25 on, the partner slot i - 24 already
    // holds this pass's value.
    for (int i = 1; i < 56; ++i) {
      int32_t value = Wrap(int64_t{seedArray_[i]} - seedArray_[1 + (i + 30) % 55]);
      if (value < 0)
        value = Wrap(int64_t{value} + kBig);
      seedArray_[i] = value;
    }
  }
}

double Random::SampleForLargeRange() {
  int32_t result = InternalSample();
  // A second draw picks the sign, so each call advances the generator twice.
  bool negative = InternalSample() % 2 == 0;
  if (negative)
    result = -result;
  double d = result;
  // Shifts the signed draw to 0 through 2 * kBig - 2, so the quotient stays below 1.
  d += kBig - 1;
  d /= 2.0 * kBig - 1;
  return d;
}

void Random::FailNegativeMax() {
  throw std::out_of_range("Random::Next: maxValue must not be negative");
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue)
    throw std::out_of_range("Random::Next: minValue must not exceed maxValue");
  // Computed in 64 bits, since the distance can reach 4294967295. Up to kBig one draw is used,
  // beyond it two.
  int64_t range = int64_t{maxValue} - minValue;
  if (range <= kBig)
    return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
  return Wrap(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

}  // namespace lang
