// Tests of the bag popups: when buying and opening refuses and when it pays, what "pm_bag_buy" reports, the
// opening's shake and sparkles, the reveal into the change popup, three results laid out even and odd, and
// the chances in whole percent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/PlantAnalyticsReader.h"
#include "engine/Settings.h"
#include "plant/PlantBagInfoPopup.h"
#include "plant/PlantBagPopup.h"
#include "plant/PlantBagRewardPopup.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantPopupsFixture.h"
#include "plant/PlantProbabilityRarityView.h"
#include "plant/PlantRewardView.h"
#include "plant/PlantsConfigManager.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/NoConnectionPopup.h"

namespace {

using namespace plant;

// The bag as the program's reader gives it to the analytics.
class BagReader : public PlantAnalyticsReader {
 public:
  // Builds the answer afresh from the configuration and the player's data at each call. The
  // unlocked flag is therefore that of the moment of asking, which is what lets the buy and the
  // open events of one purchase report different bag types.
  PlantBagAnalytics Bag(std::string_view bagId) override {
    const PlantBagConfig& bag = PlantsConfigManager::Instance()->GetPlantBagConfig(std::string(bagId));
    PlantBagAnalytics analytics;
    analytics.Id = bag.Id();
    analytics.AllPlantsUnlocked = PlantsDataManager::Instance().IsPlantBagPlantsUnlockedAll(bag.Id());
    analytics.Price = bag.Price();
    analytics.ShinyPrice = bag.ShinyPrice();
    return analytics;
  }
};

class PlantBagPopupsTest : public planttest::PlantPopupsFixture {
 protected:
  // GoogleTest constructs a new fixture for each test, so every test body begins with the run
  // already started.
  PlantBagPopupsTest() { Start(); }
  PlantBagPopup& OpenBagPopup() {
    PlantBagPopup::Show();
    Settle();
    // An ASSERT returns from its function without a value and so cannot be used in one that
    // returns a reference.
    EXPECT_NE(PlantBagPopup::Instance(), nullptr);
    return *PlantBagPopup::Instance();
  }
  // Keeps the order of the children and any repeated plant, so a test can compare both layout and
  // duplicates. Each child must carry a PlantRewardView.
  static std::vector<std::string> RewardIds(const engine::GameObject& content) {
    std::vector<std::string> ids;
    for (engine::GameObject* child : content.Children()) {
      ids.push_back(child->GetComponent<PlantRewardView>()->PlantId());
    }
    return ids;
  }
};

TEST_F(PlantBagPopupsTest, TheTutorialBagOpensIntoTheChangePopupOfItsNewPlantAndReportsThePriceItCharged) {
  // The tutorial bag holds plant_2 only: the draw unlocks it, which makes the bag shiny afterwards.
  PlantAnalyticsReader::Use(std::make_shared<BagReader>());
  ASSERT_EQ(Data().GetCurrentPlantBagId(), "tutorial_bag");
  // Covers the price of 100 once and leaves 50, the balance checked after the opening.
  DataManager::SetOxygens(150);
  PlantBagPopup& bag = OpenBagPopup();
  EXPECT_EQ(bag.BagPriceText().GetText(), "<sprite name=oxygen> 100");
  ASSERT_TRUE(bag.OpenBagButton().Interactable());
  bag.OpenBag();
  Settle();
  EXPECT_EQ(DataManager::Oxygens(), 50);
  // The two events are read at different times: the buy reports the bag as it was when paid for,
  // the open reports it after the draw has unlocked its only plant.
  const std::vector<std::string> buys = Sent("pm_bag_buy");
  ASSERT_EQ(buys.size(), 1U);
  EXPECT_NE(buys[0].find(R"("price":100)"), std::string::npos) << buys[0];
  EXPECT_NE(buys[0].find(R"("bag_type":"common")"), std::string::npos)
      << "read before the draws: " << buys[0];
  const std::vector<std::string> opens = Sent("pm_bag_open");
  ASSERT_EQ(opens.size(), 1U);
  EXPECT_NE(opens[0].find(R"("bag_type":"fertilizer")"), std::string::npos)
      << "shiny after the draw: " << opens[0];

  PlantBagRewardPopup* reward = PlantBagRewardPopup::Instance();
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->PlantRewardArgsList().size(), 1U);
  EXPECT_TRUE(reward->PlantRewardArgsList()[0].IsUnlocked);
  EXPECT_EQ(reward->PlantBagClosedImage().SpriteName(), "plants/bag");
  // Cuts the opening animation short. With a single result that unlocked a plant, the reveal hands
  // over to the change popup and the reward popup goes away.
  reward->SkipClick();
  Settle();
  ASSERT_NE(PlantChangePopup::Instance(), nullptr);
  EXPECT_EQ(PlantChangePopup::Instance()->PlantId(), "plant_2");
  EXPECT_TRUE(PlantChangePopup::Instance()->UnlockedContent().ActiveSelf()) << "the new-plant banner";
  EXPECT_EQ(PlantBagRewardPopup::Instance(), nullptr);
}

// Either refusal must come before any payment, reward or buy event. Missing clips lead to the
// connection popup, and a bag with nothing left to give leads to a message instead.
TEST_F(PlantBagPopupsTest, OpeningIsRefusedUnpaidWhenItCouldBringNothingOrTheClipsAreMissing) {
  struct Case {
    const char* name;
    bool clipsMissing;
    bool shinyAndFull;
    bool noConnection;
  };
  for (const Case& c :
       {Case{"clips missing", true, false, true}, Case{"every plant full", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // Well above the price, so a refusal cannot come from a lack of oxygen.
    DataManager::SetOxygens(500);
    if (c.clipsMissing) {
      // plant_2 is the only plant in this bag, so its clip alone decides whether the opening can
      // go ahead.
      Data().UnloadPlantVideoClipAsset("plant_2", 1);
    }
    if (c.shinyAndFull) {
      // Unlocking the bag's only plant makes the bag shiny, and the level and experience set here
      // leave that plant with nothing more to gain.
      Plant& plant = Data().GetPlant("plant_2");
      Data().UnlockPlant("plant_2");
      plant.Level = 3;
      plant.Experience = 30;
    }
    OpenBagPopup().OpenBag();
    Settle();
    EXPECT_EQ(DataManager::Oxygens(), 500) << "nothing is paid";
    EXPECT_EQ(PlantBagRewardPopup::Instance(), nullptr);
    // The two checks use the same flag with opposite sense, so exactly one of the two popups may
    // be open.
    EXPECT_EQ(NoConnectionPopup::Instance() != nullptr, c.noConnection);
    EXPECT_EQ(MessageDialog::Instance() != nullptr, !c.noConnection);
    EXPECT_TRUE(Sent("pm_bag_buy").empty());
    // Begins again from a fresh state, so that the second case does not inherit the unloaded clip
    // or an open popup of the first.
    NewRun();
    Start();
  }
}

TEST_F(PlantBagPopupsTest, ShortOxygenBlocksTheOpenButton) {
  // One short of the price of 100.
  DataManager::SetOxygens(99);
  EXPECT_FALSE(OpenBagPopup().OpenBagButton().Interactable());
}

// Sides go by position among the draws that succeeded. The selected plant with 5 is at 0 and goes
// even, plant_1 is at 1 and goes odd, the empty id is dropped, and the selected plant with 7 is at
// 2 and goes even. If the failed draw kept its place, the last result would land on the odd side.
TEST_F(PlantBagPopupsTest, ThreeResultsGoEvenAndOddWithOneCardPerPlantAndAFailedDrawIsLeftOut) {
  Data().UnlockPlant("plant_1");
  Settle();
  const std::string selected = Data().GetPlantSelectData().Id;
  PlantBagRewardPopup::Show(
      "bag_a", {{selected, 5, false}, {"plant_1", 6, false}, {"", 0, false}, {selected, 7, false}}, false);
  Settle();
  PlantBagRewardPopup& reward = *PlantBagRewardPopup::Instance();
  EXPECT_EQ(RewardIds(reward.RewardContentEven()), (std::vector<std::string>{selected, selected}));
  EXPECT_EQ(RewardIds(reward.RewardContentOdd()), (std::vector<std::string>{"plant_1"}));
  // The undivided container stays empty once the results are split between the two others.
  EXPECT_TRUE(RewardIds(reward.RewardContent()).empty());
  // Three results but two plants: the rewards repeat the selected plant, the cards do not.
  ASSERT_EQ(reward.CardCollectionContent().ChildCount(), 2U) << "one card per distinct plant";
  // The second even reward shows 7, its own draw, and not the first amount or the sum of 12.
  EXPECT_EQ(reward.RewardContentEven().Child(1)->GetComponent<PlantRewardView>()->ExperienceText().GetText(),
            "7");
  // The rewards are already built at this point but stay hidden until the bag has been opened or
  // skipped.
  EXPECT_FALSE(reward.RewardContentFade().gameObject().ActiveSelf());

  reward.SkipClick();
  Settle();
  EXPECT_FALSE(reward.BagContentFade().gameObject().ActiveSelf());
  EXPECT_TRUE(reward.RewardContentFade().gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(reward.RewardContentFade().Group()->Alpha(), 1);
  // None of these results unlocked a plant, so the reward popup shows them itself and nothing
  // takes its place.
  EXPECT_EQ(PlantChangePopup::Instance(), nullptr);
}

TEST_F(PlantBagPopupsTest, TheClosedBagShakesThenOpensInSparklesThatStopAtTheReveal) {
  PlantBagRewardPopup::Show("bag_a", {{Data().GetPlantSelectData().Id, 5, false}}, false);
  // A single step, because Settle could run past the closed stage that is examined first.
  scenario_->Step();
  PlantBagRewardPopup& reward = *PlantBagRewardPopup::Instance();
  const engine::GameObject& closed = reward.PlantBagClosedImage().gameObject();
  const engine::GameObject& opened = reward.PlantBagOpenedImage().gameObject();
  engine::ParticleSystem& sparkles = reward.Particles();
  EXPECT_TRUE(reward.Animator().IsInState(PlantBagRewardPopup::kClosedFadeAnimation));
  EXPECT_TRUE(closed.ActiveSelf());
  EXPECT_FALSE(opened.ActiveSelf());

  // Both extremes start from zero, so each passes its threshold only if the bag really moves to
  // that side.
  float left = 0;
  float right = 0;
  for (int frame = 0; frame < 72; ++frame) {
    scenario_->Step();
    const float x = reward.PlantBagClosedImage().rectTransform().AnchoredPosition().x;
    left = std::min(left, x);
    right = std::max(right, x);
    // Checked in each frame, since a short burst of sparkles could be over by the end of the loop.
    ASSERT_FALSE(sparkles.IsAlive()) << "no sparkles before the bag opens, frame " << frame;
  }
  EXPECT_LT(left, -10) << "the closed bag shakes both ways";
  EXPECT_GT(right, 10);

  // Carries the animation past the moment when the closed image gives way to the opened one.
  scenario_->RunFor(0.5);
  EXPECT_FALSE(closed.ActiveSelf());
  EXPECT_TRUE(opened.ActiveSelf());
  EXPECT_TRUE(sparkles.IsPlaying());
  EXPECT_FALSE(sparkles.Particles().empty());

  reward.SkipClick();
  // These two are checked before Settle, so the skip itself must stop the sparkles and the
  // animator, not some later frame.
  EXPECT_FALSE(sparkles.gameObject().ActiveInHierarchy());
  EXPECT_FALSE(reward.Animator().Enabled());
  Settle();
  EXPECT_TRUE(reward.RewardContentFade().gameObject().ActiveSelf());
}

// The weights add up to 200. 175 and 25 give 87.5 and 12.5, which round to 88 and 12, and 173 and
// 27 give 86.5 and 13.5, which round to 86 and 14. Rounding halves upward would show 88 and 13, or
// 87 and 14, and so a total of 101.
TEST_F(PlantBagPopupsTest, ChancesAreWholePercentsWithHalvesGoingToTheEvenNeighbour) {
  struct Case {
    int common;
    int rare;
    const char* commonText;
    const char* rareText;
  };
  for (const Case& c : {Case{175, 25, "88%", "12%"}, Case{173, 27, "86%", "14%"}}) {
    SCOPED_TRACE(c.rareText);
    WriteTable(
        "Plants/PlantBagRaritiesConfig",
        "id,rarity,weight\ntutorial_bag-Common,Common,100\nbag_b-Common,Common,50\nbag_b-Rare,Rare,50\n"
        "bag_a-Common,Common," +
            std::to_string(c.common) + "\nbag_a-Rare,Rare," + std::to_string(c.rare) + "\n");
    // The new run follows the rewriting of the table, so that the start reads the new weights.
    NewRun();
    Start();
    engine::Settings::Current().SetString(PlantsDataManager::CURRENT_PLANT_BAG_ID, "bag_a");
    // Confirms that the setting was taken up, as the chances below would otherwise belong to
    // another bag.
    ASSERT_EQ(Data().GetCurrentPlantBagId(), "bag_a");
    PlantBagInfoPopup::Show();
    Settle();
    const engine::GameObject& rows = PlantBagInfoPopup::Instance()->Content();
    ASSERT_EQ(rows.ChildCount(), 2U);
    EXPECT_EQ(rows.Child(0)->GetComponent<PlantProbabilityRarityView>()->ProbabilityText().GetText(),
              c.commonText);
    EXPECT_EQ(rows.Child(1)->GetComponent<PlantProbabilityRarityView>()->ProbabilityText().GetText(),
              c.rareText);
  }
}

}  // namespace
