// The end-of-level popup over the game screen: its timed show, its rules for the banner, the review and the
// interstitial, its deferred offer and the pack ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "GameScreenFixture.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "game/EndGameNeighbours.h"
#include "services/ServiceCallLog.h"
#include "shell/MainMenuFeatures.h"
#include "shell/StaticBackground.h"
#include "shell/TouchBlocker.h"

namespace {

using namespace gametest;

// Checks the end-of-level popup by recording what it asks of its surroundings and by stepping the
// frame loop to the moments at which its timed parts act. RecordingEndGameNeighbours and
// ScriptedEvents write into the fixture's one list of calls, so a test can compare both what
// happened and in which order. The popup reads stored pack progress, so progress has to be set
// before it is shown. Tests that show several popups hide each one and let a second pass before
// the next. The last test works on its own data folder, without the fixture.
class RecordingEndGameNeighbours : public EndGameNeighbours {
 public:
  explicit RecordingEndGameNeighbours(std::vector<std::string>& calls) : calls_(calls) {}
  void ShowInterstitialAdIfNeeded(std::string_view placement) override {
    calls_.push_back("interstitial " + std::string(placement));
  }
  void SetCustomBannerActive(bool active) override { banner = active; }
  bool BattlePassPossibility() override { return true; }
  std::vector<std::string> GetBattlePassesActiveAll() override { return passes; }
  bool IsBattlePassAssetLoaded(std::string_view id) override { return id == loadedPass; }
  void InitBattlePassWidget(engine::GameObject&, std::string_view id) override {
    calls_.push_back("pass widget " + std::string(id));
  }
  void BuildBeeRace(engine::GameObject&, engine::GameObject&) override {}
  void EndBeeRace() override { calls_.push_back("race end"); }
  void BuildTournamentWidget(engine::GameObject&) override {}

  bool banner = false;
  std::vector<std::string> passes;
  std::string loadedPass;

 private:
  std::vector<std::string>& calls_;
};

// The bee race and tournament answers the popup's deferred offer reads, as scripted.
class ScriptedEvents : public InertMainMenuFeatures {
 public:
  explicit ScriptedEvents(std::vector<std::string>& calls) : calls_(calls) {}
  bool CheckRacePossibility() override { return racePossible; }
  bool IsRaceFinished() override { return raceFinished; }
  // Answers that the finish dialog has not been shown, so a finished race still counts as due.
  bool IsFinishDialogShowed() override { return false; }
  bool HasTournamentResultToReward() override { return tournamentResult; }
  void ShowFinishTournamentPopup() override { calls_.push_back("tournament result"); }
  bool CheckTournamentPossibility() override { return tournamentPossible; }
  bool IsCurrentTournamentInfoShowed() override { return tournamentInfoShowed; }
  // Written back to the field, so that a test can see whether the popup marked its offer as shown;
  // a test with several cases has to reset it.
  void SetCurrentTournamentInfoShowed(bool showed) override { tournamentInfoShowed = showed; }
  void ShowTournamentInfoPopup(bool automatic) override {
    calls_.push_back(automatic ? "tournament offer" : "tournament info");
  }
  void ShowStartDialog(bool automatic) override { calls_.push_back(automatic ? "race offer" : "race start"); }

  bool racePossible = false;
  bool raceFinished = false;
  bool tournamentResult = false;
  bool tournamentPossible = false;
  bool tournamentInfoShowed = false;

 private:
  // A reference to the fixture's list, which must outlive this object.
  std::vector<std::string>& calls_;
};

class EndGameDialogTest : public GameScreenFixture {
 protected:
  EndGameDialogTest() {
    engine::Localization::SetCurrentLanguageCode("en");
    // The battle pass widget appears from this level on, so 100 keeps it away from the tests that
    // solve fewer levels; the widget's own test sets a lower value.
    DataManager::SetPlantsStartLevel(100);
    // Both replacements are global, so they are installed before a popup is shown and taken out
    // again in the destructor.
    EndGameNeighbours::Use(endNeighbours);
    MainMenuFeatures::Use(events);
    TouchBlocker::Create();
    background = &StaticBackground::Build(engine::GameObject::Create("Background canvas"));
    // The level end's record of the show is the fixture's; these tests read the popup itself.
    endPopup.Unsubscribe();
  }
  ~EndGameDialogTest() override {
    EndGameNeighbours::Use(nullptr);
    MainMenuFeatures::Use(nullptr);
  }

  // Makes `level` levels solved, packs completed in order, as play would leave them.
  void SolveLevels(int level) {
    // Fills packs in order, each with as many levels as it holds, until none are left. As the
    // first pack has 4 levels, 6 gives it 4 and carries 2 on to what follows.
    for (int index = 0; level > 0; ++index) {
      const std::string id = *PacksDataManager::GetPackId(index);
      const int count = std::min(level, PacksDataManager::GetPackLevelsAmount(id));
      PacksDataManager::SetPackProgress(id, count, true);
      level -= count;
      // Run after each pack, so that the unlocked packs keep up with the progress just written and
      // LastUnlockedPackId is right when the loop ends.
      PacksDataManager::InitUnlockedPacks();
    }
  }
  // Shows the popup as the level end does, right after solving one more level of the pack at `index`.
  EndGameDialog& ShowAfterSolving(int index, int solvedBefore, int words = 5) {
    const std::string id = *PacksDataManager::GetPackId(index);
    PacksDataManager::SetPackProgress(id, solvedBefore + 1, true);
    EndGameDialog* shown = EndGameDialog::Show(id, words, nullptr);
    EXPECT_NE(shown, nullptr);
    return *shown;
  }

  std::shared_ptr<RecordingEndGameNeighbours> endNeighbours =
      std::make_shared<RecordingEndGameNeighbours>(calls);
  std::shared_ptr<ScriptedEvents> events = std::make_shared<ScriptedEvents>(calls);
  StaticBackground* background = nullptr;
};

TEST_F(EndGameDialogTest, TheBarAndTextMoveFromTheStateBeforeTheLevelToTheNewOneAfterTwoSeconds) {
  struct Case {
    int packIndex;
    int solvedBefore;
    float from;
    std::string fromText;
    float to;
    std::string toText;
  };
  // The old fill is solved / total, the new one solved / (total + 1) until the pack is complete.
  // In a pack of 4 the first win goes from 0 to 1/5 and the last from 3/4 to 1; in a pack of 16
  // the fifth goes from 4/16 to 5/17.
  for (const Case& c : {Case{0, 0, 0, "0 of 4", 0.2F, "1 of 4"}, Case{0, 3, 0.75F, "3 of 4", 1, "4 of 4"},
                        Case{5, 4, 0.25F, "4 of 16", 5.0F / 17, "5 of 16"}}) {
    SCOPED_TRACE(c.toText);
    EndGameDialog& popup = ShowAfterSolving(c.packIndex, c.solvedBefore);
    EXPECT_FLOAT_EQ(popup.ProgressFill(), c.from);
    EXPECT_EQ(popup.ProgressText(), c.fromText);
    // Just under two seconds in, nothing may have moved.
    scenario.RunFor(1.95);
    EXPECT_FLOAT_EQ(popup.ProgressFill(), c.from);
    EXPECT_EQ(popup.ProgressText(), c.fromText);
    scenario.RunFor(0.3);
    // At 2.25 s the text has already switched while the bar is still on its way, and by 2.55 s the
    // bar has arrived.
    EXPECT_EQ(popup.ProgressText(), c.toText);
    const float midway = popup.ProgressFill();
    EXPECT_GT(midway, c.from);
    EXPECT_LT(midway, c.to);
    scenario.RunFor(0.3);
    EXPECT_FLOAT_EQ(popup.ProgressFill(), c.to);
    // The popup is hidden and given a second to go, so that the next case starts with a fresh one.
    popup.HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(EndGameDialogTest, TheWordsTotalIsStoredAtOnceAndCountsUpAlongTheTruncatedSmoothStep) {
  struct Case {
    int before;
    int added;
  };
  // The second case adds no words, so the text must stay at 7 throughout.
  for (const Case& c : {Case{20, 100}, Case{7, 0}}) {
    SCOPED_TRACE(c.added);
    DataManager::SetWordsCollected(c.before);
    EndGameDialog& popup = ShowAfterSolving(1, 0, c.added);
    // Checked before any frame has run: the stored total does not wait for the count on screen, so
    // closing the popup early loses no words.
    EXPECT_EQ(DataManager::WordsCollected(), c.before + c.added);
    // Keeps a text only when it differs from the previous one, which leaves the sequence of shown
    // values whatever number of frames each lasted. The 120 frames have to cover the 0.8 s wait
    // and the 0.8 s count.
    std::vector<std::string> seen{popup.WordsCollectedText()};
    for (int frame = 0; frame < 120; ++frame) {
      scenario.Step();
      if (popup.WordsCollectedText() != seen.back()) {
        seen.push_back(popup.WordsCollectedText());
      }
    }
    // The routine's frames after its 0.8 s wait: elapsed k × dt, shown truncated while below 0.8 s.
    std::vector<std::string> expected{std::to_string(c.before)};
    const float dt = static_cast<float>(engine::Scenario::kFrameDelta);
    // The elapsed time is summed frame by frame in float, as the routine does it, since a
    // different rounding could move a truncated value by one. For 20 + 100 words, a quarter of the
    // way gives 20 + 15.625, shown as 35, and halfway gives exactly 70.
    for (float elapsed = dt; elapsed < 0.8F; elapsed += dt) {
      const float t = elapsed / 0.8F;
      const float value = static_cast<float>(c.before) + static_cast<float>(c.added) * t * t * (3 - 2 * t);
      const std::string text = std::to_string(static_cast<int>(std::trunc(value)));
      if (text != expected.back()) {
        expected.push_back(text);
      }
    }
    // The last frame below 0.8 s is usually truncated to less than the total, so the exact total
    // follows as the final text; with no words added it is there already and must not be listed
    // twice.
    if (expected.back() != std::to_string(c.before + c.added)) {
      expected.push_back(std::to_string(c.before + c.added));
    }
    EXPECT_EQ(seen, expected);
    popup.HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(EndGameDialogTest, TheBannerShowsOutsideTheFirstPackWhenTheNextGlobalIndexLeavesThreeByFive) {
  struct Case {
    int packIndex;
    int solvedBefore;  // the next global index is the levels before the pack plus those solved in it
    bool banner;
  };
  // The first pack has 4 levels. For the second pack, 3 solved before gives 4 + 4 = 8, which
  // leaves 3 by 5 and shows the banner, while 2 solved before gives 7, which leaves 2. In the
  // first pack the index 3 also leaves 3, but that pack is excluded.
  for (const Case& c : {Case{0, 2, false}, Case{1, 3, true}, Case{1, 2, false}, Case{3, 0, true},
                        Case{3, 5, true}, Case{3, 4, false}}) {
    SCOPED_TRACE(std::to_string(c.packIndex) + " " + std::to_string(c.solvedBefore));
    EndGameDialog& popup = ShowAfterSolving(c.packIndex, c.solvedBefore);
    EXPECT_EQ(popup.CustomBannerShown(), c.banner);
    // The neighbour must be told the same as the popup shows, including the false that takes an
    // earlier case's banner away.
    EXPECT_EQ(endNeighbours->banner, c.banner);
    popup.HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(EndGameDialogTest, TheFirstPackNeverAsksForAnInterstitialAndTheSecondPacksFirstLevelDoes) {
  // Goes through the whole first pack, so the win that completes it is covered as well.
  for (int solved = 0; solved < 4; ++solved) {
    SCOPED_TRACE(solved);
    ShowAfterSolving(0, solved).OnNextClick();
    scenario.RunFor(2);
  }
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "interstitial game"), 0);
  calls.clear();
  // Leaves by the home button, to show that the request does not depend on the next button.
  ShowAfterSolving(1, 0).OnHomeClick();
  scenario.RunFor(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "interstitial game"), 1);
}

TEST_F(EndGameDialogTest, TheStoreReviewIsAskedOnceWhenTheNextGlobalIndexReaches19) {
  // Counts over the whole log and not per popup, so a count still at 1 for level 20 proves that
  // the review was not asked again.
  auto reviews = [] {
    int count = 0;
    for (const services::ServiceCall& call : services::ServiceCallLog::Instance().Calls()) {
      count += call.service == "in_app_review" && call.operation == "RequestReviewFlow" ? 1 : 0;
    }
    return count;
  };
  // The levels rise within one run, so 17 and 18 also show that nothing is asked too early and
  // leave the flag set for 19.
  for (int level : {17, 18, 19, 20}) {
    SCOPED_TRACE(level);
    SolveLevels(level);
    const std::string pack = PacksDataManager::LastUnlockedPackId();
    EndGameDialog* popup = EndGameDialog::Show(pack, 5, nullptr);
    ASSERT_NE(popup, nullptr);
    scenario.RunFor(2);
    EXPECT_EQ(reviews(), level >= 19 ? 1 : 0);
    // The flag is cleared by the request itself, which is what keeps later popups from repeating
    // it.
    EXPECT_EQ(DataManager::NeedShowRateDialog(), level < 19);
    popup->HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(EndGameDialogTest, OneSecondInOnlyTheFirstDueOfferActs) {
  struct Case {
    bool raceFinished;
    bool tournamentResult;
    bool tournamentPossible;
    std::vector<std::string> acted;
  };
  // Each case leaves out the offer that won the one before, which gives the order: race end, then
  // tournament result, then tournament offer. With none due the list stays empty.
  for (const Case& c : {Case{true, true, true, {"race end"}}, Case{false, true, true, {"tournament result"}},
                        Case{false, false, true, {"tournament offer"}}, Case{false, false, false, {}}}) {
    SCOPED_TRACE(c.acted.empty() ? "none" : c.acted.front());
    events->raceFinished = c.raceFinished;
    events->tournamentResult = c.tournamentResult;
    events->tournamentPossible = c.tournamentPossible;
    // The third case sets this mark, so it is cleared before each popup; a set mark would carry
    // over into the next check.
    events->tournamentInfoShowed = false;
    calls.clear();
    EndGameDialog& popup = ShowAfterSolving(2, 0);
    // Nothing may act before one second; the checks at 0.9 s and 1.1 s enclose the moment.
    scenario.RunFor(0.9);
    EXPECT_TRUE(calls.empty());
    scenario.RunFor(0.2);
    EXPECT_EQ(calls, c.acted);
    EXPECT_EQ(events->tournamentInfoShowed, c.acted == std::vector<std::string>{"tournament offer"})
        << "the automatic tournament offer marks itself shown";
    popup.HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(EndGameDialogTest, TheBattlePassWidgetShowsForALoadedFirstPassFromThePlantLevelOn) {
  SolveLevels(12);
  endNeighbours->passes = {"bp_1", "bp_2"};
  endNeighbours->loadedPass = "bp_1";
  // Equal to the number of solved levels, so this checks that the start level itself is included.
  DataManager::SetPlantsStartLevel(12);
  EndGameDialog* popup = EndGameDialog::Show(PacksDataManager::LastUnlockedPackId(), 5, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->BattlePassWidgetShown());
  EXPECT_EQ(calls, std::vector<std::string>{"pass widget bp_1"});
  popup->HideInternal();
  scenario.RunFor(1);
  for (const std::string& loaded : {std::string("bp_2"), std::string("bp_1")}) {
    endNeighbours->loadedPass = loaded;
    // Each pass breaks one condition only. With bp_2 loaded the level is no obstacle, but the
    // first active pass, bp_1, is not loaded; with bp_1 loaded the start level of 13 is one above
    // the 12 solved.
    DataManager::SetPlantsStartLevel(loaded == "bp_1" ? 13 : 0);
    popup = EndGameDialog::Show(PacksDataManager::LastUnlockedPackId(), 5, nullptr);
    EXPECT_FALSE(popup->BattlePassWidgetShown()) << loaded;
    popup->HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(EndGameDialogTest, TheSphereTakesTheFirefliesOfTheLastUnlockedPackAFrameAfterTheShow) {
  SolveLevels(6);
  EndGameDialog* popup = EndGameDialog::Show(PacksDataManager::LastUnlockedPackId(), 5, nullptr);
  ASSERT_NE(popup, nullptr);
  // The sphere is still empty in the frame of the show; it is filled in the next one, so a reader
  // has to wait a frame.
  EXPECT_EQ(popup->Sphere()->FirefliesCount(), 0);
  scenario.Step();
  EXPECT_EQ(popup->Sphere()->FirefliesCount(), 1) << "two solved in the third pack, one before this level";
  EXPECT_TRUE(popup->Sphere()->CurrentColor().has_value());
}

TEST_F(EndGameDialogTest, NextOnACompletedPackPlaysTheFarewellThenOpensTheNewPackWithoutAnInterstitial) {
  SolveLevels(3);
  EndGameDialog& popup = ShowAfterSolving(0, 3);
  // The picture's name is kept now, to show later that unlocking the next pack has changed it; it
  // is empty if there is no inactive background yet.
  const std::string backPicture =
      background->inactiveBackground() ? background->inactiveBackground()->SpriteName() : "";
  // Half a second is well before the bar's step at 2 s, so the click comes while that step is
  // still pending.
  scenario.RunFor(0.5);
  calls.clear();
  popup.OnNextClick();
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), SecondPack()) << "the next pack is unlocked at once";
  EXPECT_TRUE(TouchBlocker::IsLocked());
  // Collected right after the click, because the farewell has to start for the fireflies already
  // in the sphere; children without the component are passed over.
  std::vector<Firefly*> fireflies;
  for (engine::GameObject* child : popup.Sphere()->FirefliesContainer()->gameObject().Children()) {
    if (auto* firefly = child->GetComponent<Firefly>()) {
      fireflies.push_back(firefly);
    }
  }
  ASSERT_FALSE(fireflies.empty());
  for (Firefly* firefly : fireflies) {
    EXPECT_TRUE(firefly->IsFlyingAway());
  }
  // Brackets the farewell's length: 1.4 s after the click the touch block still holds and no level
  // has opened, and at 1.6 s the new pack has.
  scenario.RunFor(1.4);
  EXPECT_TRUE(TouchBlocker::IsLocked());
  EXPECT_TRUE(calls.empty()) << "nothing opens behind the touch block";
  EXPECT_TRUE(EndGameDialog::IsVisible());
  scenario.RunFor(0.2);
  // The whole list is compared, so this also proves that no interstitial was asked for on the way.
  EXPECT_EQ(calls, std::vector<std::string>{"regular " + SecondPack()});
  // By now 2.1 s have passed since the show, so a bar step that had not been cancelled would have
  // moved the fill away from 3/4.
  EXPECT_FLOAT_EQ(popup.ProgressFill(), 0.75F) << "the bar's 2 s step was cancelled";
  EXPECT_EQ(fireflies.size(), popup.Sphere()->FirefliesContainer()->gameObject().Children().size())
      << "and so was the firefly's flight at 2.8 s";
  EXPECT_NE(background->inactiveBackground()->SpriteName(), backPicture) << "the new pack's picture waits";
  scenario.RunFor(2);
  EXPECT_EQ(dialog->PackId(), SecondPack());
  EXPECT_FALSE(EndGameDialog::IsVisible());
}

TEST_F(EndGameDialogTest, TheComplimentIsOneOfTheLanguagesNonEmptyCompliments) {
  std::set<std::string> compliments;
  for (const std::string& term : engine::Localization::TermsOfCategory("Compliments")) {
    compliments.insert(engine::Localization::Translate(term));
  }
  EndGameDialog& popup = ShowAfterSolving(1, 0);
  // Which compliment is picked is left open, so the test asks only that it belongs to the
  // language's set.
  EXPECT_EQ(compliments.count(popup.Compliment()), 1U);
}

// The data folder beside the real one whose terms lack every compliment.
class DataWithoutCompliments {
 public:
  // The process id in the name keeps test processes that run side by side out of each other's
  // folders.
  DataWithoutCompliments()
      : folder_(std::filesystem::temp_directory_path() /
                ("tamberlyn-no-compliments-" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
    const fs::path source(TAMBERLYN_SOURCE_DATA_DIR);
    // A folder left by an earlier run with the same id would make the creation of the links fail.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "resources" / "Localization");
    fs::create_directory_symlink(source / "files", folder_ / "files");
    fs::create_directory_symlink(source / "assets", folder_ / "assets");
    // The other resources are linked, not copied. Localization has to be a real folder, because
    // writing the shortened terms through a link would change the source data.
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "resources")) {
      if (entry.path().filename() != "Localization") {
        fs::create_symlink(entry.path(), folder_ / "resources" / entry.path().filename());
      }
    }
    std::ifstream in(source / "resources" / "Localization" / "terms.csv");
    std::ofstream out(folder_ / "resources" / "Localization" / "terms.csv");
    for (std::string line; std::getline(in, line);) {
      // Drops the rows whose term is in the Compliments category and copies the others, with the
      // header row, unchanged.
      if (!line.starts_with("Compliments/")) {
        out << line << "\n";
      }
    }
  }
  // remove_all deletes the links themselves and does not follow them, so the real data folder
  // stays whole.
  ~DataWithoutCompliments() { std::filesystem::remove_all(folder_); }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

TEST(EndGameComplimentTest, ALanguageWithoutComplimentsLeavesTheTitleEmptyAndSaysSo) {
  // Declared first and so destroyed last, which keeps the folder in place while the scenario and
  // the popup still exist.
  DataWithoutCompliments data;
  engine::Scenario scenario;
  engine::Paths::SetDataDir(data.Folder());
  auto store = engine::Settings::InMemory();
  engine::Settings::Use(store);
  engine::Localization::SetCurrentLanguageCode("en");
  // Confirms the premise: if a compliment had been left in the terms, the empty title below would
  // prove nothing.
  ASSERT_TRUE(engine::Localization::TermsOfCategory("Compliments").empty());
  PacksDataManager::InitPacks();
  engine::Widgets::CreateCanvas("Screen");
  // Capturing starts just before the show, so the error found below comes from the popup and not
  // from the setup.
  engine::LogCapture log;
  EndGameDialog* popup = EndGameDialog::Show(*PacksDataManager::GetPackId(0), 3, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Compliment(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No compliment has a text in this language"));
  // The data path goes back to the real folder before the temporary one is deleted, so that later
  // tests do not read from a missing folder.
  engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  engine::Settings::Use(nullptr);
}

}  // namespace
