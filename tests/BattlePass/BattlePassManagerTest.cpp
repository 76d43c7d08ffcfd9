// Tests of the battle passes: the seasons, the stored texts, creation and the once-a-season reset, badges and
// level-ups, claims, the index searches and the art.
#include "BattlePass/BattlePassManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "plant/BattlePassConfigs.h"

namespace battlepasstest {
namespace {

// Adds nothing to BattlePassFixture; it exists so that TEST_F groups the tests under their own
// suite name. The season test below uses plain TEST, since it works on a config alone and needs no
// manager or store.
class BattlePassManagerTest : public BattlePassFixture {};

// Reads the balance that a claim of the item should change. Items without a case fall through to
// the coins, so a new item in a claim table needs its own case here, or its check compares the
// wrong balance.
int Quantity(ResourceItem item) {
  switch (item) {
    case ResourceItem::Letter:
      return DataManager::LetterBonusAmount();
    case ResourceItem::Word:
      return DataManager::WordBonusAmount();
    case ResourceItem::Rocket:
      return DataManager::Rockets();
    case ResourceItem::SpecifiedLetter:
      return DataManager::SpecifiedLetters();
    case ResourceItem::Oxygen:
      return DataManager::Oxygens();
    default:
      return DataManager::Coins();
  }
}

// Keeps the manager's order, so a comparison with an expected list checks the order of the passes
// as well as their presence.
std::vector<std::string> Ids(const std::vector<BattlePass*>& passes) {
  std::vector<std::string> ids;
  for (const BattlePass* pass : passes) {
    ids.push_back(pass->Id());
  }
  return ids;
}

TEST(BattlePassSeasonTest, TableDatesMoveToTheCurrentSeason) {
  struct Case {
    lang::DateTime start, finish, now, expectedStart, expectedFinish;
  };
  // The winter season crosses the new year, so start and finish cannot simply take the current
  // year: on 10 January 2026 the running season began in December 2025, while on 15 December 2026
  // it ends in January 2027.
  const lang::DateTime dec1(2024, 12, 1), jan31(2025, 1, 31);
  const Case cases[] = {
      {dec1, jan31, lang::DateTime(2026, 1, 10), lang::DateTime(2025, 12, 1), lang::DateTime(2026, 1, 31)},
      {dec1, jan31, lang::DateTime(2026, 12, 15), lang::DateTime(2026, 12, 1), lang::DateTime(2027, 1, 31)},
      // Past the finish: the next season, which lies ahead.
      {dec1, jan31, lang::DateTime(2026, 2, 15), lang::DateTime(2026, 12, 1), lang::DateTime(2027, 1, 31)},
      // 29 February moved to a year without it.
      {lang::DateTime(2024, 2, 29), lang::DateTime(2024, 3, 31), lang::DateTime(2025, 3, 10),
       lang::DateTime(2025, 2, 28), lang::DateTime(2025, 3, 31)},
  };
  for (const Case& c : cases) {
    // RebaseSeason changes the config in place, so each case begins with a new one instead of
    // dates already moved by the case before.
    plant::BattlePassConfig config;
    config.StartDateTimeDefault = c.start;
    config.FinishDateTimeDefault = c.finish;
    config.RebaseSeason(c.now);
    EXPECT_EQ(config.StartDateTimeDefault, c.expectedStart) << c.now.ToString("o");
    EXPECT_EQ(config.FinishDateTimeDefault, c.expectedFinish) << c.now.ToString("o");
  }
}

TEST_F(BattlePassManagerTest, ASeasonRunsFromItsStartSecondToBeforeItsFinishSecond) {
  struct Case {
    lang::DateTime now;
    bool spring;
    bool winter;
  };
  // The start counts as inside and the finish as outside: spring is on at 1 March 00:00:00 and off
  // at 1 June 00:00:00, with the second before each giving the opposite answer. 15 February lies
  // in the gap between winter and spring, so neither runs.
  const Case cases[] = {
      {lang::DateTime(2026, 3, 1), true, false},
      {lang::DateTime(2026, 2, 28, 23, 59, 59), false, false},
      {lang::DateTime(2026, 5, 31, 23, 59, 59), true, false},
      {lang::DateTime(2026, 6, 1), false, false},
      {lang::DateTime(2026, 1, 10), false, true},
      {lang::DateTime(2026, 12, 15), false, true},
      {lang::DateTime(2026, 2, 15), false, false},
  };
  for (const Case& c : cases) {
    At(c.now);
    EXPECT_EQ(Manager().IsBattlePassActive("sp"), c.spring) << c.now.ToString("o");
    EXPECT_EQ(Manager().IsBattlePassActive("wi"), c.winter) << c.now.ToString("o");
  }
}

TEST_F(BattlePassManagerTest, StoredTextsReadLenientlyAndWriteSixOrSevenFields) {
  // The pass text holds just the key sp_rw; the rewards are a separate stored text under that key.
  // In it "$" parts the rewards and "|" the fields, so the doubled "$" makes the empty piece. An
  // unreadable or absent flag reads as false.
  Store().SetString("sp_rw", "sp-0|True|nope$$sp-1");
  // The fields are id, level, premium, new mark, rewards key, impressions and reset mark. Here "x"
  // gives level 0, "maybe" gives false, and "TRUE" counts as true whatever its case. The last two
  // fields are absent and give 0 and no value.
  const BattlePass odd = BattlePass::Parse("sp|x|maybe|TRUE|sp_rw");
  EXPECT_EQ(odd.Level(), 0);
  EXPECT_FALSE(odd.IsPremiumPurchased());
  EXPECT_TRUE(odd.IsNew());
  EXPECT_EQ(odd.ImpressionsNumber(), 0);
  EXPECT_FALSE(odd.ResetAfterSeasonEnd().has_value());
  ASSERT_EQ(odd.Rewards().size(), 2u) << "empty pieces are dropped";
  EXPECT_TRUE(odd.Rewards()[0].HasReward);
  EXPECT_FALSE(odd.Rewards()[0].HasPremiumReward);
  EXPECT_FALSE(odd.Rewards()[1].HasReward);
  // Writing normalises what was read leniently: the bad level becomes 0 and the flags become True
  // or False. With no reset mark the text ends after the sixth field.
  EXPECT_EQ(odd.ToString(), "sp|0|False|True|sp_rw|0");

  // The seventh field is the optional reset mark, and anything after it is ignored: "later" is
  // gone when the pass is written back.
  const BattlePass full = BattlePass::Parse("sp|2|True|False|sp_rw|7|1748736000|later");
  EXPECT_EQ(full.Level(), 2);
  EXPECT_TRUE(full.IsPremiumPurchased());
  EXPECT_EQ(full.ImpressionsNumber(), 7);
  EXPECT_EQ(full.ResetAfterSeasonEnd(), 1748736000);
  EXPECT_EQ(full.ToString(), "sp|2|True|False|sp_rw|7|1748736000");
  EXPECT_EQ(BattlePassReward::Parse("sp-3").ToString(), "sp-3|False|False");
}

TEST_F(BattlePassManagerTest, AnActiveSeasonCreatesItsPassOnceWithItsOwnRewards) {
  Manager().Init();
  EXPECT_EQ(Ids(Manager().GetBattlePassesActiveAll()), std::vector<std::string>{"sp"});
  // The starting state of a pass: level 0, premium not bought, marked as new, no impressions, and
  // no seventh field because it has not been reset yet.
  EXPECT_EQ(Store().GetString(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY), "sp|0|False|True|sp_rw|0");
  EXPECT_EQ(Store().GetString("sp_rw"), "sp-0|True|True$sp-1|True|True$sp-2|True|True$sp-3|True|True");
  // Levels count from 0, so four rewards give a highest level of 3. Matching rewards by the bare
  // prefix "sp" would take in spx-0 too and give 4.
  EXPECT_EQ(Manager().GetBattlePassLevelMax("sp"), 3) << "spx-0 is no reward of sp";
  EXPECT_EQ(Sent("battlepass_started").size(), 1u);

  At(lang::DateTime(2026, 4, 11));
  Manager().Init();
  EXPECT_EQ(Sent("battlepass_started").size(), 0u) << "a new run; the stored pass is not announced again";
  EXPECT_EQ(Ids(Manager().GetBattlePassesActiveAll()), std::vector<std::string>{"sp"});

  // Out of every season, the passes text is still written.
  Store().DeleteKey(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY);
  // 1 July lies outside both seasons, so Init has no pass to create. The key was deleted just
  // before, so finding it afterwards proves that Init wrote it.
  At(lang::DateTime(2026, 7, 1));
  Manager().Init();
  EXPECT_TRUE(Store().HasKey(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY));
  EXPECT_TRUE(Manager().GetBattlePassesActiveAll().empty());
}

TEST_F(BattlePassManagerTest, BadgesRaiseOneLevelPerCallUpToTheLastRewardWithTwoEventsWithPremium) {
  Manager().Init();
  // Sets the badge count rather than adding to it. Ten badges cover every threshold, so the single
  // level gained by the next call shows that a call does not skip ahead.
  Badges(10);
  EXPECT_TRUE(Manager().TryIncrementBattlePassLevel("sp"));
  EXPECT_EQ(Pass("sp").Level(), 1);
  EXPECT_EQ(Sent("battlepass_reward_open").size(), 1u);
  // From here each raise sends a free and a premium event. One raise before the purchase and two
  // after it give 1 + 2 + 2 = 5 events.
  Manager().ProcessPremiumPurchase("sp");
  EXPECT_TRUE(Manager().TryIncrementBattlePassLevel("sp"));
  EXPECT_TRUE(Manager().TryIncrementBattlePassLevel("sp"));
  EXPECT_FALSE(Manager().TryIncrementBattlePassLevel("sp")) << "level 3 is the last of four rewards";
  EXPECT_EQ(Pass("sp").Level(), 3);
  const std::vector<std::string> opened = Sent("battlepass_reward_open");
  // Must be an ASSERT: the lines below read opened[4], which would be out of bounds with fewer
  // events. That entry is the premium event of the last raise.
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_NE(opened[4].find(R"("battlepass_award_premium":true)"), std::string::npos) << opened[4];
  EXPECT_NE(opened[4].find(R"("battlepass_level":3)"), std::string::npos) << "sent after the increment";

  // Below the current level's threshold nothing rises.
  At(lang::DateTime(2026, 4, 12));
  // The text is stored before Init, which reads it, so the run starts at level 1 without any
  // raise. Level 1 needs 2 badges: one badge is refused, and the increment to 2 lets the level
  // rise.
  Store().SetString(std::string(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY), "sp|1|False|False|sp_rw|0");
  Manager().Init();
  Badges(1);
  EXPECT_FALSE(Manager().TryIncrementBattlePassLevel("sp"));
  Manager().IncrementBattlePassBadges();
  EXPECT_EQ(DataManager::BattlePassBadges(), 2);
  EXPECT_TRUE(Manager().TryIncrementBattlePassLevel("sp"));
  // Progress runs from the threshold just passed to the next one. Right after the raise to level 2
  // the count still equals the lower bound, so the bar starts empty.
  EXPECT_FLOAT_EQ(Manager().GetBattlePassLevelProgress("sp"), 0) << "(2 - 2) / (4 - 2)";
}

TEST_F(BattlePassManagerTest, AClaimPaysEachUnlockedPartOnceAndThePremiumPartOnlyWhenActivated) {
  Manager().Init();
  // Six badges unlock all four rewards. The test raises no level, so the claims below show that
  // unlocking follows the badge count and not the stored level.
  Badges(6);
  const int coins = DataManager::Coins();
  Manager().ProcessRewardIfNeed("sp", "sp-0", {0, 0}, {0, 0}, false);
  EXPECT_EQ(DataManager::Coins(), coins + 50);
  EXPECT_FALSE(Manager().GetBattlePassReward("sp", "sp-0").HasReward);
  EXPECT_TRUE(Manager().GetBattlePassReward("sp", "sp-0").HasPremiumReward) << "premium needs the argument";
  // The first claim cleared HasReward, so a repeat finds nothing to pay. It sends no event either,
  // which the count of six further down relies on.
  Manager().ProcessRewardIfNeed("sp", "sp-0", {0, 0}, {0, 0}, false);
  EXPECT_EQ(DataManager::Coins(), coins + 50) << "nothing twice";

  struct Case {
    const char* reward;
    bool premium;
    ResourceItem item;
    int amount;
  };
  // The order matters, as the cases share one pass. The free part of sp-0 is already taken, so its
  // premium claim pays rockets alone; sp-1 is claimed free first and premium second, so each case
  // sees a single part paid.
  const Case cases[] = {{"sp-0", true, ResourceItem::Rocket, 2},
                        {"sp-1", false, ResourceItem::Letter, 3},
                        {"sp-1", true, ResourceItem::Oxygen, 20},
                        {"sp-3", false, ResourceItem::Oxygen, 25},
                        {"sp-3", true, ResourceItem::SpecifiedLetter, 2}};
  for (const Case& c : cases) {
    // Read anew for each case because balances build up: oxygen is paid twice, 20 and then 25.
    const int before = Quantity(c.item);
    Manager().ProcessRewardIfNeed("sp", c.reward, {0, 0}, {1, 1}, c.premium);
    EXPECT_EQ(Quantity(c.item), before + c.amount) << c.reward << (c.premium ? " premium" : "");
  }
  // One event for each part paid: the first claim of sp-0 and the five cases. The repeated claim
  // adds none.
  EXPECT_EQ(Sent("battlepass_reward_gained").size(), 6u);

  // A premium part of an item no reward may pay fails before it is credited; the free part stays claimed.
  const int words = Quantity(ResourceItem::Word);
  // One call handles the free part first, so the word is already credited when the premium part
  // throws.
  EXPECT_THROW(Manager().ProcessRewardIfNeed("sp", "sp-2", {0, 0}, {0, 0}, true), std::out_of_range);
  EXPECT_EQ(Quantity(ResourceItem::Word), words + 1);
  EXPECT_EQ(DataManager::StarsBank(), 0);
  At(lang::DateTime(2026, 4, 12));
  // Init in a new run reads the passes back from the store, so a cleared free flag here proves it
  // was saved before the exception and not just changed in memory.
  Manager().Init();
  EXPECT_FALSE(Manager().GetBattlePassReward("sp", "sp-2").HasReward) << "saved once credited";
  EXPECT_TRUE(Manager().GetBattlePassReward("sp", "sp-2").HasPremiumReward);
}

TEST_F(BattlePassManagerTest, TheOxygenCheckOfThePlantsFollowsTheFreePartOnly) {
  // The condition sits 10 above the present balance, so either oxygen part, 20 or 25, is enough to
  // pass it. What differs between the two claims is which part pays the oxygen.
  SetRemote("plant_bag_tutorial_condition_oxygens", std::to_string(DataManager::Oxygens() + 10));
  Manager().Init();
  Badges(6);
  // sp-1: a free Letter part and a premium Oxygen part of 20, which passes the condition unchecked.
  Manager().ProcessRewardIfNeed("sp", "sp-1", {0, 0}, {0, 0}, true);
  // The balance is now 10 above the condition, yet the flag is still false: a premium payment does
  // not trigger the check. The free oxygen of sp-3 does.
  EXPECT_FALSE(DataManager::OxygensIsEnoughForPlantBagTutorial());
  // sp-3: a free Oxygen part.
  Manager().ProcessRewardIfNeed("sp", "sp-3", {0, 0}, {0, 0}, false);
  EXPECT_TRUE(DataManager::OxygensIsEnoughForPlantBagTutorial());
}

TEST_F(BattlePassManagerTest, IndexSearchesFindTheFirstClaimableAndTheLastClaimedAboveZero) {
  Manager().Init();
  Badges(2);
  // Starts at -1 so that the 0 checked next must have been written by the search.
  int index = -1;
  EXPECT_TRUE(Manager().TryGetBattlePassRewardIndexFirstUnlockedAndHasReward("sp", index));
  EXPECT_EQ(index, 0);
  Manager().ProcessRewardIfNeed("sp", "sp-0", {0, 0}, {0, 0}, false);
  // A failed search also writes 0, which is a valid index too. Callers have to test the returned
  // bool before using the index.
  EXPECT_FALSE(Manager().TryGetBattlePassRewardIndexLastClaimed("sp", index)) << "index 0 is never examined";
  EXPECT_EQ(index, 0);
  Manager().ProcessRewardIfNeed("sp", "sp-1", {0, 0}, {0, 0}, false);
  EXPECT_TRUE(Manager().TryGetBattlePassRewardIndexLastClaimed("sp", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(Manager().TryGetBattlePassRewardIndexFirstUnlockedAndHasReward("sp", index));
  EXPECT_EQ(index, 0);
  // An unlocked premium track makes the premium parts claimable and required for "claimed".
  Manager().ProcessPremiumPurchase("sp");
  // The free parts of sp-0 and sp-1 are taken, but their premium parts now wait. The first search
  // therefore returns to index 0, and the search for a claimed reward finds none with both parts
  // taken.
  EXPECT_TRUE(Manager().TryGetBattlePassRewardIndexFirstUnlockedAndHasReward("sp", index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(Manager().TryGetBattlePassRewardIndexLastClaimed("sp", index));
}

TEST_F(BattlePassManagerTest, AnEndedPassIsResetOncePerSeasonAndStaysClosedUntilItRunsAgain) {
  Manager().Init();
  Badges(3);
  At(lang::DateTime(2026, 6, 10));
  Manager().Init();
  // Its unlocked rewards keep it listed after its season.
  EXPECT_EQ(Ids(Manager().GetBattlePassesActiveAll()), std::vector<std::string>{"sp"});
  int played = 0;
  bool shown = false;
  // The callback captures played and shown by reference. Both are declared before the subscription
  // and so are destroyed after it.
  engine::Subscription listening = Manager().OnBattlePassPlayed().Subscribe([&](std::string, bool stays) {
    ++played;
    shown = stays;
  });
  // Three badges unlock sp-0 and sp-1, and both still wait, so the ended pass is kept. Once their
  // free parts are taken, the next ProcessPlay resets it; the premium parts do not hold it back
  // because premium was not bought.
  Manager().ProcessPlay("sp");
  EXPECT_TRUE(shown);
  Manager().ProcessRewardIfNeed("sp", "sp-0", {0, 0}, {0, 0}, false);
  Manager().ProcessRewardIfNeed("sp", "sp-1", {0, 0}, {0, 0}, false);
  Manager().ProcessPlay("sp");
  EXPECT_FALSE(shown);
  EXPECT_EQ(played, 2);
  EXPECT_EQ(Sent("battlepass_finished").size(), 1u);
  EXPECT_EQ(DataManager::BattlePassBadges(), 0);
  EXPECT_EQ(Pass("sp").Level(), 0);
  EXPECT_TRUE(Manager().GetBattlePassReward("sp", "sp-0").HasReward);

  // Badges from elsewhere unlock its reset rewards again, but the pass stays closed for this season: not
  // listed, nothing paid, not reset again.
  Badges(5);
  EXPECT_TRUE(Manager().GetBattlePassesActiveAll().empty());
  // Taken again after the claims above, so the checks below measure just what the closed pass, and
  // later the new season, pays.
  const int coins = DataManager::Coins();
  Manager().ProcessRewardIfNeed("sp", "sp-0", {0, 0}, {0, 0}, false);
  EXPECT_EQ(DataManager::Coins(), coins);
  // Still before the next spring. The stored reset mark must survive the new run, or this start
  // would reset the pass again and wipe the five badges.
  At(lang::DateTime(2026, 8, 1));
  Manager().Init();
  Manager().ProcessPlay("sp");
  EXPECT_EQ(Sent("battlepass_finished").size(), 0u) << "a new run, and no second reset";
  EXPECT_EQ(DataManager::BattlePassBadges(), 5);

  // The next spring runs it again, with its stored reset state.
  At(lang::DateTime(2027, 3, 2));
  Manager().Init();
  EXPECT_EQ(Ids(Manager().GetBattlePassesActiveAll()), std::vector<std::string>{"sp"});
  EXPECT_EQ(Sent("battlepass_started").size(), 0u) << "announced at its first season only";
  // No badges are set here: the five left from the summer unlock sp-0, and the reset has made its
  // reward claimable again.
  Manager().ProcessRewardIfNeed("sp", "sp-0", {0, 0}, {0, 0}, false);
  EXPECT_EQ(DataManager::Coins(), coins + 50);
}

TEST_F(BattlePassManagerTest, AnEndedPassWithNothingToClaimIsResetAtTheNextStart) {
  Manager().Init();
  At(lang::DateTime(2026, 6, 2));
  // Without badges no reward is unlocked, so nothing keeps the ended pass open. Init then resets
  // it by itself, with no ProcessPlay call.
  Badges(0);
  Manager().Init();
  EXPECT_EQ(Sent("battlepass_finished").size(), 1u);
  EXPECT_TRUE(Manager().GetBattlePassesActiveAll().empty());
  // Searching backwards from position 0 can match at the start alone, so a result of 0 means
  // "begins with". The bar after the impressions shows that a seventh field, the reset mark, was
  // written; its value is left open.
  EXPECT_EQ(
      Store().GetString(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY).rfind("sp|0|False|True|sp_rw|0|", 0),
      0u);
}

TEST_F(BattlePassManagerTest, TheArtOfAPassLoadsFullyOrMarksItsRecordFailed) {
  Manager().Init();
  // The art loads over several frames, so the run is stepped until the manager reports the end or
  // the limit is reached. "Initialized" means loading has ended, not that it succeeded: the winter
  // run below gets there with a failure.
  ASSERT_TRUE(Run().RunUntil([] { return Manager().IsBattlePassAssetsInitialized(); }, 10));
  EXPECT_TRUE(Manager().IsBattlePassAssetLoaded("sp"));
  EXPECT_TRUE(Manager().IsBattlePassAssetsLoadedAll());
  EXPECT_NE(Manager().GetBattlePassAsset("sp").SpritePopupOperationHandle.Result, nullptr);

  // In winter the winter pass has no art files: its record fails, and the stored spring pass, not active,
  // has no record, so not all are loaded.
  engine::LogCapture log;
  Store().SetString("wi_rw", "");
  At(lang::DateTime(2026, 12, 10));
  // Starts as true, so a false value later can come from the event alone.
  bool anyLoaded = true;
  engine::Subscription listening =
      Manager().OnAllAssetsLoaded().Subscribe([&](bool loaded) { anyLoaded = loaded; });
  // The listener is attached after At has begun the new run and before Init starts the loading, so
  // the event cannot be missed.
  Manager().Init();
  ASSERT_TRUE(Run().RunUntil([] { return Manager().IsBattlePassAssetsInitialized(); }, 10));
  EXPECT_FALSE(anyLoaded);
  EXPECT_FALSE(Manager().IsBattlePassAssetLoaded("wi"));
  EXPECT_FALSE(Manager().IsBattlePassAssetLoaded("sp"));
  EXPECT_FALSE(Manager().IsBattlePassAssetsLoadedAll());
  // A failed load still leaves a record that can be asked for its status, unlike the inactive
  // spring pass, which has no record at all.
  EXPECT_EQ(Manager().GetBattlePassAsset("wi").SpriteIconOperationHandle.Status,
            AsyncOperationStatus::Failed);
}

TEST_F(BattlePassManagerTest, AStoredPassWithoutATableRowStaysStoredAndUnused) {
  Store().SetString(std::string(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY),
                    "gone|2|True|False|gone_rw|1");
  engine::LogCapture log;
  Manager().Init();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gone has no table row"));
  EXPECT_EQ(Ids(Manager().GetBattlePassesActiveAll()), std::vector<std::string>{"sp"});
  // The unknown pass is written back unchanged and keeps its place, with the new pass added after
  // it. The player's level and premium purchase for it are not lost when a table lacks its row.
  EXPECT_EQ(Store().GetString(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY),
            "gone|2|True|False|gone_rw|1$sp|0|False|True|sp_rw|0");
}

}  // namespace
}  // namespace battlepasstest
