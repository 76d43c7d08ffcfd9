// Tests of the scripted stand-in of the shared generator: values in order, every draw recorded.
#include "engine/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Random.h"

namespace engine {
namespace {

using Kind = ScriptedRandom::Kind;

TEST(ScriptedRandomTest, DrawsAnswerInOrderAndAreRecordedWithTheirBounds) {
  ScriptedRandom script({3, 0.5, 1});
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_FLOAT_EQ(Random::Range(0.25f, 0.7f), 0.5f);
  // An empty integer range gives its bound and leaves the script untouched.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_FLOAT_EQ(Random::Value(), 1.0f);
  EXPECT_EQ(script.Remaining(), 0u);

  ASSERT_EQ(script.Calls().size(), 4u);
  EXPECT_EQ(script.Calls()[0].kind, Kind::Integer);
  EXPECT_EQ(script.Calls()[0].max, 10);
  EXPECT_EQ(script.Calls()[1].kind, Kind::Real);
  EXPECT_FLOAT_EQ(static_cast<float>(script.Calls()[1].max), 0.7f);
  EXPECT_EQ(script.Calls()[2].value, 4);
  EXPECT_EQ(script.Calls()[3].min, 0);
}

TEST(ScriptedRandomTest, AValueOutsideTheBoundsOrNoValueLeftFailsTheDraw) {
  ScriptedRandom script({10, 2});
  // The integer bound is excluded.
  EXPECT_THROW(Random::Range(0, 10), std::logic_error);
  EXPECT_THROW(Random::Range(0.0f, 1.0f), std::logic_error);
  EXPECT_THROW(Random::Range(0, 3), std::logic_error);
}

TEST(ScriptedRandomTest, TheGeneratorAnswersAgainOnceTheScriptEnds) {
  { ScriptedRandom script({1}); }
  Random::InitState(5);
  const int first = Random::Range(0, 1000000);
  Random::InitState(5);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

}  // namespace
}  // namespace engine
