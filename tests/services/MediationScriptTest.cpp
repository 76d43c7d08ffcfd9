// Tests of the simulated network's script: cycles per unit, the overlays' timings, and bad files.
#include "services/MediationScript.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"

namespace {

// Reads a script of ad load answers from JSON text or from a folder's mediation.json, then asks it
// for the answer to a unit's n-th load. The number wraps around the unit's own list, and a unit
// without a list takes the one under "*". Content that cannot be used falls back to defaults, so
// loads still fill.
TEST(MediationScriptTest, AUnitCyclesThroughItsAnswersAndOthersFollowTheAnyUnit) {
  engine::Scenario scenario;
  const services::MediationScript script = services::MediationScript::FromJsonText(
      R"({"tablet":true,"country":"DE","units":{"*":[{"fill":false,"code":-1009,"delay":3}],)"
      R"("rv":[{"revenue":0.05},{"fill":false}]},"show":{"interstitialClose":8,"bannerPayEvery":0.2}})");
  EXPECT_TRUE(script.Tablet());
  EXPECT_EQ(script.Country(), "DE");
  EXPECT_EQ(script.NextLoad("rv", 0).revenue, 0.05);
  EXPECT_FALSE(script.NextLoad("rv", 1).fill);
  EXPECT_TRUE(script.NextLoad("rv", 2).fill) << "the cycle starts again";
  // "int" has no list of its own, and the "*" list has one entry, so load 5 wraps to that entry.
  const services::MaxSdk::LoadOutcome other = script.NextLoad("int", 5);
  EXPECT_FALSE(other.fill);
  EXPECT_EQ(other.code, -1009);
  EXPECT_EQ(other.delay, 3);
  EXPECT_EQ(script.Timings().interstitialClose, 8);
  EXPECT_EQ(script.Timings().bannerPayEvery, 30) << "a pay period under a second keeps the default";
}

TEST(MediationScriptTest, AMalformedOrMissingFileIsLoggedAndEveryUnitFillsAfterASecond) {
  engine::Scenario scenario;
  engine::testing::TestFolder folder;
  EXPECT_TRUE(services::MediationScript::ReadFrom(folder.Path().string()).NextLoad("any", 0).fill);
  // The text is cut off, then is no object, then is well-formed with an empty list and a negative
  // time. The last must still give the default fill and the default 16 in place of -4.
  for (const char* text : {"{\"units\":", "[1]", R"({"units":{"a":[]},"show":{"rewardedClose":-4}})"}) {
    folder.Write("mediation.json", text);
    engine::LogCapture capture;
    const services::MediationScript script = services::MediationScript::ReadFrom(folder.Path().string());
    const services::MaxSdk::LoadOutcome outcome = script.NextLoad("a", 0);
    EXPECT_TRUE(outcome.fill) << text;
    EXPECT_EQ(outcome.delay, 1) << text;
    EXPECT_EQ(script.Timings().rewardedClose, 16) << text;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "mediation script")) << text;
  }
}

}  // namespace
