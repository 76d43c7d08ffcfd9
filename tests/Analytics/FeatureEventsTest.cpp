// Tests of the feature events over fake plant and battle-pass readers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsEvents.h"
#include "Analytics/AnalyticsSources.h"
#include "Analytics/BattlePassAnalyticsReader.h"
#include "Analytics/PlantAnalyticsReader.h"
#include "AnalyticsTestSupport.h"
#include "engine/GameObject.h"

namespace {

// The run's id as the shell reports it.
struct Session : AnalyticsSources {
  std::string GameSessionID() override { return "run-9"; }
};

using services::CallValue;

// The events report such a value by its name: the tests expect "Music", "Star", "Oxygen" and
// "Coin" as texts, not the numbers beside them.
const AnalyticValue kMusic = AnalyticValue::Enum{"Music", 1};
const AnalyticValue kStar = AnalyticValue::Enum{"Star", 4};
const AnalyticValue kOxygen = AnalyticValue::Enum{"Oxygen", 3};
const AnalyticValue kCoin = AnalyticValue::Enum{"Coin", 0};

// It carries no data, since the tutorial event takes its title from the game object that holds it.
class OneTapTutorial : public engine::Component {};

// Answers with fixed values that mostly differ from each other, so that a checked parameter filled
// from the wrong field gives a wrong result.
class FakePlants : public PlantAnalyticsReader {
 public:
  // Tests change the two flags between sends to move the same plant through idle, running and
  // finished. The default is idle, yet SecondsLeft and SkipPrice are already set, so a zero in a
  // report must come from the sender's logic and not from the data.
  SelectedPlantAnalytics plant{.Id = "rose",
                               .InteractType = kMusic,
                               .InteractionSeconds = 600,
                               .OxygenReward = 7,
                               .RewardItem = kStar,
                               .ItemReward = 2,
                               .InteractionRunning = false,
                               .RewardUntaken = false,
                               .SecondsLeft = 90,
                               .SkipPrice = 15,
                               .InteractsCount = 4,
                               .Level = 3};
  SelectedPlantAnalytics SelectedPlant() override { return plant; }
  // Only "full_bag" gets the true flag. With it the purchase event reports the second price, 9
  // Oxygen; any other id, such as "bag", leads to the first, 50 Coin.
  PlantBagAnalytics Bag(std::string_view bagId) override {
    return {std::string(bagId), bagId == "full_bag", 50, kCoin, 9, kOxygen};
  }
  std::string PlantBagBuyGuid() override { return "guid-1"; }
  int PlantInteractsCount() override { return 11; }
  int UnlockedPlantsCount() override { return 5; }
  std::string DailyBoosterId() override { return "booster_2"; }
};

class FakePasses : public BattlePassAnalyticsReader {
 public:
  // The "_row" suffix tells the name found in the pass data from the id the caller passed: asking
  // for "bp" must report "bp_row".
  BattlePassAnalytics Pass(std::string_view id) override {
    return {std::string(id) + "_row", 86400.0, 3600, 30, true, 12};
  }
};

class FeatureEventsTest : public analytics_test::AnalyticsTest {
 protected:
  // The fakes go in before a test sends anything, because the senders do not receive the plant's
  // or the pass's state as arguments and ask these readers for it.
  void SetUp() override {
    AnswerDependencyCheck();
    AnalyticsSources::Use(std::make_shared<Session>());
    PlantAnalyticsReader::Use(plants_);
    BattlePassAnalyticsReader::Use(std::make_shared<FakePasses>());
  }

  // Reads the recorded list anew at each call, so it must follow the send it is meant for; the
  // result is a copy that later events leave unchanged.
  services::ServiceCall Last() const {
    auto events = FirebaseEvents();
    EXPECT_FALSE(events.empty());
    return events.back();
  }
  // CallValue holds one of several types and equality covers the type too, so Int(0) does not
  // match a zero sent as a double or as text.
  static CallValue Text(std::string_view text) { return CallValue(std::string(text)); }
  static CallValue Int(int64_t value) { return CallValue(value); }

  // Created with the fixture, before SetUp hands it over. GoogleTest builds a new fixture for each
  // test, so flags changed in one test do not carry into another.
  std::shared_ptr<FakePlants> plants_ = std::make_shared<FakePlants>();
};

// While no interaction runs there is nothing to skip, so the event reports 0 lost seconds and
// price 0 in Coin, although the fake holds 90 seconds and a price of 15. Oxygen is the first award
// and the item the second.
TEST_F(FeatureEventsTest, AChangePopupOverAnIdlePlantSendsNoSkipOfferAndTheSelectedPlantsAwards) {
  AnalyticsEvents::SendPlantChangeOpenAnalytics("tulip");
  const auto open = Last();
  EXPECT_EQ(ParameterNames(open),
            (std::vector<std::string>{"session_uuid", "plant_uid_to", "plant_interaction_type",
                                      "plant_interaction_time", "plant_interaction_award_1_currency",
                                      "plant_interaction_award_1", "plant_interaction_award_2_currency",
                                      "plant_interaction_award_2", "plant_interaction_time_lose", "price",
                                      "currency"}));
  EXPECT_EQ(*open.Argument("plant_uid_to"), Text("tulip"));
  EXPECT_EQ(*open.Argument("plant_interaction_type"), Text("Music"));
  EXPECT_EQ(*open.Argument("plant_interaction_award_1_currency"), Text("Oxygen"));
  EXPECT_EQ(*open.Argument("plant_interaction_award_2_currency"), Text("Star"));
  EXPECT_EQ(*open.Argument("plant_interaction_time_lose"), Int(0));
  EXPECT_EQ(*open.Argument("price"), Int(0));
  EXPECT_EQ(*open.Argument("currency"), Text("Coin"));

  // A running interaction makes the same fields count: SecondsLeft 90 becomes the time lost and
  // SkipPrice 15 the price.
  plants_->plant.InteractionRunning = true;
  AnalyticsEvents::SendPlantChangeAnalytics("tulip");
  const auto change = Last();
  EXPECT_EQ(*change.Argument("plant_uid_from"), Text("rose"));
  EXPECT_EQ(*change.Argument("plant_state_from"), Text("interaction"));
  EXPECT_EQ(*change.Argument("plant_interaction_time_lose"), Int(90));
  EXPECT_EQ(*change.Argument("price"), Int(15));

  // With the interaction over and the reward not yet taken, plant_state_from turns from
  // "interaction" to "done".
  plants_->plant.InteractionRunning = false;
  plants_->plant.RewardUntaken = true;
  AnalyticsEvents::SendPlantChangeCloseAnalytics("tulip", true);
  // Index 0 is session_uuid, since ParameterNames leaves out the event's name. The flag that
  // follows travels as the text "True".
  EXPECT_EQ(ParameterNames(Last())[1], "close_cross");
  EXPECT_EQ(*Last().Argument("close_cross"), Text("True"));
  AnalyticsEvents::SendPlantChangeAnalytics("tulip");
  EXPECT_EQ(*Last().Argument("plant_state_from"), Text("done"));
}

TEST_F(FeatureEventsTest, ABagOfUnlockedPlantsIsFertilizerAtItsShinyPriceAndAwardsListTheirPlantsInOrder) {
  AnalyticsEvents::SendPlantBagBuyAnalytics("full_bag");
  EXPECT_EQ(*Last().Argument("bag_type"), Text("fertilizer"));
  EXPECT_EQ(*Last().Argument("price"), Int(9));
  EXPECT_EQ(*Last().Argument("currency"), Text("Oxygen"));
  EXPECT_EQ(*Last().Argument("bag_guid"), Text("guid-1"));
  AnalyticsEvents::SendPlantBagBuyAnalytics("bag");
  EXPECT_EQ(*Last().Argument("bag_type"), Text("common"));
  EXPECT_EQ(*Last().Argument("price"), Int(50));
  EXPECT_EQ(*Last().Argument("currency"), Text("Coin"));

  AnalyticsEvents::SendPlantBagAwardAnalytics("bag", {"rose", "tulip", "lily"}, false);
  EXPECT_EQ(ParameterNames(Last()), (std::vector<std::string>{"session_uuid", "bag_sku", "bag_type",
                                                              "bag_guid", "plant_count", "plant_uid"}));
  EXPECT_EQ(*Last().Argument("plant_count"), Int(3));
  // Firebase receives the plant list as one text holding a JSON array, while the AppMetrica
  // payload below nests a real array, without quotes round it.
  EXPECT_EQ(*Last().Argument("plant_uid"), Text(R"(["rose","tulip","lily"])"));
  EXPECT_EQ(AppMetricaEvents().back().payload,
            R"({"session_uuid":"run-9","bag_sku":"bag","bag_type":"common","bag_guid":"guid-1",)"
            R"("plant_count":3,"plant_uid":["rose","tulip","lily"]})");
}

// The sends, the list of names and the indexes below share one order. A new event put in the
// middle must be added to both lists, and the count and the later indexes must move with it.
TEST_F(FeatureEventsTest, EveryFeatureEventOpensWithTheRunsId) {
  auto& tutorial = engine::GameObject::Create("BagTutorial").AddComponent<OneTapTutorial>();
  AnalyticsEvents::SendPlantTutorialAnalytics(tutorial);
  AnalyticsEvents::SendPlantInteractionAnalytics();
  AnalyticsEvents::SendPlantCompleteInteractAnalytics();
  AnalyticsEvents::SendPlantCompleteInteractRewardAnalytics();
  AnalyticsEvents::SendPlantBagOpenAnalytics("bag", true);
  AnalyticsEvents::SendPlantUnlockAnalytics("offer_3", "lily");
  AnalyticsEvents::SendPlantLevelUpEligible();
  AnalyticsEvents::SendPlantLevelUp();
  AnalyticsEvents::SendPlantOpenDailyBoosterAnalytics();
  AnalyticsEvents::SendPlantChangeDailyBoosterAnalytics();
  AnalyticsEvents::SendPlantVideoAssetLoadedAnalytics("rose", 2, "rose-2-Idle", "Idle");
  AnalyticsEvents::SendPlantShopOpenOfferAnalytics("spring", 1, 0, false);
  AnalyticsEvents::SendBattlePassOpenOfferAnalytics("bp", 2, 0, false);
  AnalyticsEvents::SendBattlePassStartedAnalytics("bp");
  AnalyticsEvents::SendBattlePassFinishedAnalytics("bp");
  AnalyticsEvents::SendBattlePassRewardOpenedAnalytics("bp", 40, kCoin, false);
  AnalyticsEvents::SendBattleRewardGainedAnalytics("bp", 40, kCoin, true);
  AnalyticsEvents::SendFpsAnalytics(60, 30, 60, 55, 58);
  AnalyticsEvents::SendFrameTimeAnalytics("init_plant_view", 12.5);
  AnalyticsEvents::SendScreenshotPixelColorsAnalytics("menu", {"a", "b"});
  AnalyticsEvents::SendNoInternetConnectionAnalytics("Context: BeeButton");

  const auto events = FirebaseEvents();
  ASSERT_EQ(events.size(), 21u);
  for (const auto& event : events) {
    // Argument 0 is the event's own name, so the first real parameter sits at 1. The failure text
    // tells which event lacks the id.
    EXPECT_EQ(event.arguments.at(1).name, "session_uuid") << Names({event})[0];
    EXPECT_EQ(event.arguments.at(1).value, Text("run-9"));
  }
  EXPECT_EQ(Names(events), (std::vector<std::string>{"pm_tutorial",
                                                     "pm_plant_interaction",
                                                     "pm_plant_interaction_purchase",
                                                     "pm_plant_interaction_award",
                                                     "pm_bag_open",
                                                     "pm_plant_unlock",
                                                     "pm_plant_level_up_eligible",
                                                     "pm_plant_level_up",
                                                     "pm_oxygen_popup_ad_reward_open",
                                                     "pm_oxygen_ad_reward_use",
                                                     "plant_video_asset_loaded",
                                                     "shop_open_offer",
                                                     "battlepass_open_offer",
                                                     "battlepass_started",
                                                     "battlepass_finished",
                                                     "battlepass_reward_open",
                                                     "battlepass_reward_gained",
                                                     "fps",
                                                     "frame_time",
                                                     "screenshot_pixel_colors",
                                                     "error_internet_unavailable"}));
  EXPECT_EQ(*events[0].Argument("tutorial_title"), Text("BagTutorial"));
  EXPECT_EQ(*events[2].Argument("placement"), Text("main menu"));
  // The plant is idle here too, yet unlike the change popup this event does not drop the price to
  // 0.
  EXPECT_EQ(*events[2].Argument("price"), Int(15)) << "the purchase reports the skip price as it stands";
  EXPECT_EQ(*events[5].Argument("count"), Int(5));
  // Eligibility names the level that can be reached, 3 + 1 = 4; the level-up event after it
  // reports the plant's current level, 3.
  EXPECT_EQ(*events[6].Argument("level_eligible"), Int(4));
  EXPECT_EQ(*events[7].Argument("level_eligible"), Int(3));
  EXPECT_EQ(*events[8].Argument("oxygen_reward_stage"), Text("booster_2"));
  EXPECT_EQ(*events[11].Argument("offer_type"), Text("False"));
  EXPECT_EQ(*events[13].Argument("battlepass_name"), Text("bp_row"));
  EXPECT_EQ(ParameterNames(events[16]),
            (std::vector<std::string>{"session_uuid", "battlepass_name", "battlepass_premium_buy",
                                      "battlepass_award", "battlepass_award_currency",
                                      "battlepass_award_premium", "battlepass_time", "battlepass_time_left",
                                      "battlepass_level_max", "battlepass_level"}));
  EXPECT_EQ(*events[16].Argument("battlepass_award_currency"), Text("Coin"));
  EXPECT_EQ(*events[16].Argument("battlepass_award_premium"), Text("True"));
  // The list of colours is spread over one parameter per entry, numbered from 0, so two colours
  // end at pixel_colors_1.
  EXPECT_EQ(ParameterNames(events[19]),
            (std::vector<std::string>{"session_uuid", "placement", "pixel_colors_0", "pixel_colors_1"}));
}

}  // namespace
