// Tests of the engine's shared random generator: process-wide, unseeded in the program and seeded by tests.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

// Checks the shared random generator by seeding it and looking at what comes out: whole sequences,
// integer and real bounds, and points on a sphere. The generator's state is process-wide, so each
// test calls InitState before it draws and no result depends on earlier tests. Draws does both
// steps, which lets two sequences be compared as lists.
std::vector<int> Draws(int32_t seed, int count) {
  Random::InitState(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i)
    draws.push_back(Random::Range(0, 1000000));
  return draws;
}

TEST(EngineRandomTest, SeedingRestartsTheSequence) {
  EXPECT_EQ(Draws(40137480, 50), Draws(40137480, 50));
  EXPECT_NE(Draws(1, 50), Draws(2, 50));
}

TEST(EngineRandomTest, IntegerRangesStayWithinTheirBounds) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is excluded: -3 to 3 makes the seven values counted below.
    int draw = Random::Range(-3, 4);
    ASSERT_GE(draw, -3);
    ASSERT_LT(draw, 4);
    seen.insert(draw);
    // With reversed bounds the first argument stays the included one, giving 6 to 10.
    int reversed = Random::Range(10, 5);
    ASSERT_GT(reversed, 5);
    ASSERT_LE(reversed, 10);
    // This span does not fit in an int, so a signed subtraction of the bounds would overflow.
    int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(Random::Range(9, 9), 9);
}

TEST(EngineRandomTest, RealRangesIncludeBothEnds) {
  Random::InitState(8);
  float low = 1, high = 0;
  for (int i = 0; i < 5000; ++i) {
    float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    low = std::fmin(low, value);
    high = std::fmax(high, value);
    float ranged = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(ranged, -2.0f);
    ASSERT_LE(ranged, 3.0f);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
}

TEST(EngineRandomTest, SpherePointsHaveUnitLengthAndSpreadEverywhere) {
  Random::InitState(9);
  int octants[8] = {};
  for (int i = 0; i < 4000; ++i) {
    RandomPoint3 p = Random::OnUnitSphere();
    ASSERT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1.0f, 1e-5f);
    // Each comparison adds its bit: signs (+, -, +) give 1 + 0 + 4 = octant 5.
    ++octants[(p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0)];
  }
  // An even spread puts about 500 of the 4000 points in each octant.
  for (int count : octants)
    EXPECT_GT(count, 350);
}

}  // namespace
}  // namespace engine
