// The engine's shared random generator: process-wide, unseeded in the program and seeded by tests. Not the
// exact seeded generator levels are built from (that is lang::Random).
#pragma once

#include <cstdint>

namespace engine {

struct RandomPoint3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

// A xorshift128 generator. Main thread only, like the rest of the engine's shared state.
class Random {
 public:
  // Restarts the sequence; the same seed gives the same draws.
  static void InitState(int32_t seed);
  // min to maxExclusive - 1; when maxExclusive < min, maxExclusive + 1 to min; min when they are equal.
  // One draw is consumed in every case.
  static int Range(int min, int maxExclusive);
  // min to maxInclusive, both ends included.
  static float Range(float min, float maxInclusive);
  // 0 to 1, both ends included.
  static float Value();
  // A uniformly spread point at distance 1 from the origin.
  static RandomPoint3 OnUnitSphere();
};

}  // namespace engine
