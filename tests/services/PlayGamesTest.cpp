// The game-service stand-in: offline refusal, the local mode's remembered sign-in and its per-day
// leaderboard file with the player at rank 1 on the day's lowest time, and a file that does not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Process.h"
#include "engine/Scenario.h"
#include "lang/DateTime.h"
#include "services/PlayGames.h"

namespace {

using services::PlayGames;

// Drives the game service through helpers that start a call, step the scenario two frames and
// return what the callback stored. The user folder is a temporary one, where the local mode keeps
// its leaderboard file, and the clock is set to a known time because scores belong to a day. A
// test that wants the local mode calls UseLocal before signing in; without it the service refuses.
class PlayGamesTest : public ::testing::Test {
 protected:
  PlayGamesTest() {
    engine::Paths::SetUserDir(folder.Path());
    // 18 December 2026, 10:00 UTC: the daily day of 18 December.
    scenario.Clock().SetUtcTicks(lang::DateTime(2026, 12, 18, 10, 0, 0).Ticks());
  }
  ~PlayGamesTest() override { engine::Paths::SetUserDir({}); }

  // The optional tells a refusal from a callback that never came: the latter fails the expectation
  // and then counts as false. The callback writes to a local variable, so it has to run within the
  // two steps.
  bool SignIn(bool interactive) {
    std::optional<bool> result;
    auto done = [&result](bool ok) { result = ok; };
    interactive ? PlayGames::SignInInteractive(done) : PlayGames::SignInSilently(done);
    scenario.Step(2);
    EXPECT_TRUE(result.has_value());
    return result.value_or(false);
  }
  // An empty result means that there is no score or that no callback came; the two are not told
  // apart here.
  std::optional<PlayGames::Score> Load() {
    std::optional<PlayGames::Score> score;
    PlayGames::LoadPlayerCenteredScore("board",
                                       [&score](const PlayGames::LoadResult& r) { score = r.score; });
    scenario.Step(2);
    return score;
  }
  void Report(int64_t value) {
    PlayGames::ReportScore("board", value, nullptr);
    scenario.Step(2);
  }

  engine::testing::TestFolder folder;
  engine::Scenario scenario;
};

TEST_F(PlayGamesTest, OfflineEverySignInIsRefusedAndNothingIsReported) {
  EXPECT_FALSE(SignIn(false));
  EXPECT_FALSE(SignIn(true));
  EXPECT_FALSE(PlayGames::IsSignedIn());
  std::optional<bool> reported;
  PlayGames::ReportScore("board", 5, [&reported](bool ok) { reported = ok; });
  scenario.Step(2);
  // Comparing the optional with false needs a callback that said no; a callback that never ran
  // would fail too.
  EXPECT_EQ(reported, false);
}

TEST_F(PlayGamesTest, LocallyAnInteractiveSignInIsRememberedSoTheNextRunSignsInSilently) {
  PlayGames::UseLocal();
  EXPECT_FALSE(SignIn(false)) << "never signed in on this device";
  EXPECT_TRUE(SignIn(true));
  // The reset stands for a new run: the local mode has to be chosen again and nobody is signed in,
  // but the earlier interactive sign-in lets the silent one succeed.
  engine::Process::Current().Reset();
  PlayGames::UseLocal();
  EXPECT_FALSE(PlayGames::IsSignedIn());
  EXPECT_TRUE(SignIn(false));
}

TEST_F(PlayGamesTest, LocallyThePlayerIsFirstWithTheDaysLowestTimeAndANewDayStartsEmpty) {
  PlayGames::UseLocal();
  ASSERT_TRUE(SignIn(true));
  EXPECT_FALSE(Load());
  Report(90000);
  // A lower time replaces 90000, and the higher 120000 after it must not replace 83600.
  Report(83600);
  Report(120000);
  std::optional<PlayGames::Score> score = Load();
  ASSERT_TRUE(score);
  EXPECT_EQ(score->rank, 1);
  EXPECT_EQ(score->value, 83600);
  // 06:59 UTC the next morning still belongs to the same daily day; 07:00 begins the next.
  scenario.Clock().SetUtcTicks(lang::DateTime(2026, 12, 19, 6, 59, 0).Ticks());
  ASSERT_TRUE(Load());
  scenario.Clock().SetUtcTicks(lang::DateTime(2026, 12, 19, 7, 0, 0).Ticks());
  EXPECT_FALSE(Load());
}

TEST_F(PlayGamesTest, ALeaderboardFileThatDoesNotReadIsMovedAsideLoggedAndStartsEmpty) {
  PlayGames::UseLocal();
  ASSERT_TRUE(SignIn(true));
  // The closing brace is missing, so the text does not parse as a whole.
  folder.Write(std::string(PlayGames::kLeaderboardFile), "{\"2026_12_18\": [1, \"x\"]");
  engine::LogCapture log;
  EXPECT_FALSE(Load());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "leaderboard file does not read"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "leaderboard.json.unreadable"));
  // The unreadable file has been renamed, so this report starts a new one and the loads below find
  // its score.
  Report(70000);
  ASSERT_TRUE(Load());
  EXPECT_EQ(Load()->value, 70000);
}

}  // namespace
