// The feature events.
#include "Analytics/AnalyticsEvents.h"

#include <utility>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/BattlePassAnalyticsReader.h"
#include "Analytics/PlantAnalyticsReader.h"
#include "engine/Component.h"

namespace {

// Every feature event opens with the id of this run.
AnalyticParameters Started() {
  // Parameters keep the order in which they are first set, so starting from this map keeps the id
  // ahead of whatever a builder adds. The id is read anew for each event.
  return AnalyticParameters{{"session_uuid", AnalyticsSources::Current().GameSessionID()}};
}

// The one way out for the builders below; the final true marks the event as enabled by default.
void Send(std::string_view eventName, const AnalyticParameters& parameters) {
  AndroidIosFirebaseAnalyticsManager::SendEvent(eventName, parameters, true);
}

// The economy items the plant events name themselves (ResourceItem lives above analytics).
const AnalyticValue kCoin = AnalyticValue::Enum{"Coin", 0};
// Name and number are written out by hand, so nothing ties them to ResourceItem: a change there
// must be repeated here. Firebase receives "Oxygen", JSON receives 3.
const AnalyticValue kOxygen = AnalyticValue::Enum{"Oxygen", 3};

void AddType(AnalyticParameters& parameters, const SelectedPlantAnalytics& plant) {
  parameters.Set("plant_interaction_type", plant.InteractType);
  parameters.Set("plant_interaction_time", plant.InteractionSeconds);
}

// The first award is oxygen for every plant, while the second takes its item from the plant. Each
// currency is set just before its amount.
void AddAwards(AnalyticParameters& parameters, const SelectedPlantAnalytics& plant) {
  parameters.Set("plant_interaction_award_1_currency", kOxygen);
  parameters.Set("plant_interaction_award_1", plant.OxygenReward);
  parameters.Set("plant_interaction_award_2_currency", plant.RewardItem);
  parameters.Set("plant_interaction_award_2", plant.ItemReward);
}

// The skip offer of the running interaction; `onlyWhileRunning` gives 0 and 0 for a plant whose
// interaction is not running.
void AddSkip(AnalyticParameters& parameters, const SelectedPlantAnalytics& plant, bool onlyWhileRunning) {
  // With `onlyWhileRunning` true and no interaction running, time and price are sent as 0,
  // whatever the plant data holds. With it false, both go out as read. The currency is sent in
  // either case.
  const bool idle = onlyWhileRunning && !plant.InteractionRunning;
  parameters.Set("plant_interaction_time_lose", idle ? int64_t{0} : plant.SecondsLeft);
  parameters.Set("price", idle ? 0 : plant.SkipPrice);
  parameters.Set("currency", kCoin);
}

// The global index comes from the reader's overall count, the local one from the plant's own
// count. Both are read when the event is built, so calling before or after the count moves changes
// the number sent.
void AddIndexes(AnalyticParameters& parameters, const SelectedPlantAnalytics& plant) {
  parameters.Set("plant_interaction_index_global", PlantAnalyticsReader::Current().PlantInteractsCount());
  parameters.Set("plant_interaction_index_local", plant.InteractsCount);
  parameters.Set("plant_level", plant.Level);
}

// The interaction fields of the two change popups and the change, from "plant_interaction_type" on.
void AddChangeFields(AnalyticParameters& parameters, const SelectedPlantAnalytics& plant) {
  AddType(parameters, plant);
  AddAwards(parameters, plant);
  AddSkip(parameters, plant, true);
}

// A running interaction wins over an untaken reward, so "done" means that nothing runs and a
// reward waits. With neither, the plant is "idle".
std::string_view PlantState(const SelectedPlantAnalytics& plant) {
  if (plant.InteractionRunning) {
    return "interaction";
  }
  return plant.RewardUntaken ? "done" : "idle";
}

// Common opening of the buy, open and award events. The guid is whatever the reader holds at the
// call, so these events share one only while the reader keeps it unchanged.
AnalyticParameters BagParameters(std::string_view bagId, bool isShinyBag) {
  AnalyticParameters parameters = Started();
  parameters.Set("bag_sku", bagId);
  parameters.Set("bag_type", isShinyBag ? "fertilizer" : "common");
  parameters.Set("bag_guid", PlantAnalyticsReader::Current().PlantBagBuyGuid());
  return parameters;
}

// Takes a pass already read, so the caller can add further fields from the same reading.
AnalyticParameters PassParameters(const BattlePassAnalytics& pass) {
  AnalyticParameters parameters = Started();
  parameters.Set("battlepass_name", pass.Name);
  return parameters;
}

// Body of the opened and gained events, which differ only in name. The pass is read once, so its
// time, level and premium fields belong to one moment.
void SendPassReward(std::string_view eventName, std::string_view battlePassId, int reward,
                    const AnalyticValue& rewardType, bool isRewardPremium) {
  const BattlePassAnalytics pass = BattlePassAnalyticsReader::Current().Pass(battlePassId);
  AnalyticParameters parameters = PassParameters(pass);
  parameters.Set("battlepass_premium_buy", pass.PremiumBuy);
  parameters.Set("battlepass_award", reward);
  parameters.Set("battlepass_award_currency", rewardType);
  parameters.Set("battlepass_award_premium", isRewardPremium);
  parameters.Set("battlepass_time", pass.Time);
  parameters.Set("battlepass_time_left", pass.TimeLeft);
  parameters.Set("battlepass_level_max", pass.LevelMax);
  parameters.Set("battlepass_level", pass.Level);
  Send(eventName, parameters);
}

}  // namespace

void AnalyticsEvents::SendPlantTutorialAnalytics(const engine::Component& tutorial) {
  AnalyticParameters parameters = Started();
  parameters.Set("tutorial_title", tutorial.Name());
  Send("pm_tutorial", parameters);
}

// Carries neither awards nor a skip price, unlike the purchase event below.
void AnalyticsEvents::SendPlantInteractionAnalytics() {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid", plant.Id);
  AddType(parameters, plant);
  AddIndexes(parameters, plant);
  Send("pm_plant_interaction", parameters);
}

void AnalyticsEvents::SendPlantCompleteInteractAnalytics() {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid", plant.Id);
  AddType(parameters, plant);
  AddAwards(parameters, plant);
  // False here: the time left and the price are reported as read, even if the interaction no
  // longer counts as running.
  AddSkip(parameters, plant, false);
  parameters.Set("placement", "main menu");
  AddIndexes(parameters, plant);
  Send("pm_plant_interaction_purchase", parameters);
}

// The purchase event's fields without the skip offer and the placement.
void AnalyticsEvents::SendPlantCompleteInteractRewardAnalytics() {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid", plant.Id);
  AddType(parameters, plant);
  AddAwards(parameters, plant);
  AddIndexes(parameters, plant);
  Send("pm_plant_interaction_award", parameters);
}

// Only "plant_uid_to" describes the new plant. The interaction fields come from the plant selected
// at the moment of the call.
void AnalyticsEvents::SendPlantChangeOpenAnalytics(std::string_view changePlantId) {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid_to", changePlantId);
  AddChangeFields(parameters, plant);
  Send("pm_plant_change_popup_open", parameters);
}

// Repeats the open event's fields after "close_cross", so the two can be compared; the plant is
// read again, so time left and price may have moved on.
void AnalyticsEvents::SendPlantChangeCloseAnalytics(std::string_view changePlantId, bool popupClosed) {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("close_cross", popupClosed);
  parameters.Set("plant_uid_to", changePlantId);
  AddChangeFields(parameters, plant);
  Send("pm_plant_change_popup_close", parameters);
}

// "plant_uid_from" and the state are those of the selected plant, so this must be called before
// the selection moves to `changePlantId`. Called afterwards, both ids would name the new plant.
void AnalyticsEvents::SendPlantChangeAnalytics(std::string_view changePlantId) {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid_from", plant.Id);
  parameters.Set("plant_uid_to", changePlantId);
  parameters.Set("plant_state_from", PlantState(plant));
  AddChangeFields(parameters, plant);
  Send("pm_plant_change", parameters);
}

// Reads the bag as it is now. A caller whose purchase may already have changed the bag passes its
// earlier reading to the overload below.
void AnalyticsEvents::SendPlantBagBuyAnalytics(std::string_view bagId) {
  SendPlantBagBuyAnalytics(PlantAnalyticsReader::Current().Bag(bagId));
}

void AnalyticsEvents::SendPlantBagBuyAnalytics(const PlantBagAnalytics& bag) {
  // Once all plants are unlocked the bag counts as shiny, and this one flag picks type, price and
  // currency together. With Price 100 and ShinyPrice 250, an unlocked bag reports "fertilizer" and
  // 250 in ShinyPriceItem.
  AnalyticParameters parameters = BagParameters(bag.Id, bag.AllPlantsUnlocked);
  parameters.Set("price", bag.AllPlantsUnlocked ? bag.ShinyPrice : bag.Price);
  parameters.Set("currency", bag.AllPlantsUnlocked ? bag.ShinyPriceItem : bag.PriceItem);
  Send("pm_bag_buy", parameters);
}

// The caller states the bag's kind, so the event does not depend on what the bag has become since
// it was bought.
void AnalyticsEvents::SendPlantBagOpenAnalytics(std::string_view bagId, bool isShinyBag) {
  Send("pm_bag_open", BagParameters(bagId, isShinyBag));
}

void AnalyticsEvents::SendPlantBagAwardAnalytics(std::string_view bagId,
                                                 const std::vector<std::string>& rewards, bool isShinyBag) {
  AnalyticParameters parameters = BagParameters(bagId, isShinyBag);
  // The cast makes the count a signed value; a size would be stored as the unsigned kind. Repeated
  // ids each count, and an empty list gives 0.
  parameters.Set("plant_count", static_cast<int>(rewards.size()));
  // Firebase receives the list as one compact JSON text, AppMetrica as a JSON array of texts.
  parameters.Set("plant_uid", AnalyticValue::List(rewards.begin(), rewards.end()));
  Send("pm_bag_award", parameters);
}

void AnalyticsEvents::SendPlantUnlockAnalytics(std::string_view contextId, std::string_view plantId) {
  AnalyticParameters parameters = Started();
  parameters.Set("bag_sku", contextId);
  parameters.Set("plant_uid", plantId);
  // The count is read at the call, so it includes this plant only if the unlock has already been
  // recorded.
  parameters.Set("count", PlantAnalyticsReader::Current().UnlockedPlantsCount());
  Send("pm_plant_unlock", parameters);
}

void AnalyticsEvents::SendPlantLevelUpEligible() {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid", plant.Id);
  // The level the plant could reach next: a plant at level 4 reports 5.
  parameters.Set("level_eligible", plant.Level + 1);
  Send("pm_plant_level_up_eligible", parameters);
}

void AnalyticsEvents::SendPlantLevelUp() {
  const SelectedPlantAnalytics plant = PlantAnalyticsReader::Current().SelectedPlant();
  AnalyticParameters parameters = Started();
  parameters.Set("plant_uid", plant.Id);
  // The level as it stands, under the same parameter name. Called after the raise from 4 to 5, it
  // reports 5 and so matches the eligible event; called before, it would report 4.
  parameters.Set("level_eligible", plant.Level);
  Send("pm_plant_level_up", parameters);
}

// The stage is read at the call, so this must run while the reader still gives the booster being
// reported. The same holds for the use event below.
void AnalyticsEvents::SendPlantOpenDailyBoosterAnalytics() {
  AnalyticParameters parameters = Started();
  parameters.Set("oxygen_reward_stage", PlantAnalyticsReader::Current().DailyBoosterId());
  Send("pm_oxygen_popup_ad_reward_open", parameters);
}

void AnalyticsEvents::SendPlantChangeDailyBoosterAnalytics() {
  AnalyticParameters parameters = Started();
  parameters.Set("oxygen_reward_stage", PlantAnalyticsReader::Current().DailyBoosterId());
  Send("pm_oxygen_ad_reward_use", parameters);
}

// Everything comes from the caller and the selected plant is not read, so the event may concern
// another plant. The parameter names are in camel case, unlike those of the other plant events.
void AnalyticsEvents::SendPlantVideoAssetLoadedAnalytics(std::string_view plantId, int plantLevel,
                                                         std::string_view plantVideoId,
                                                         std::string_view plantGraphicType) {
  AnalyticParameters parameters = Started();
  parameters.Set("plantId", plantId);
  parameters.Set("plantLevel", plantLevel);
  parameters.Set("plantVideoId", plantVideoId);
  parameters.Set("plantGraphicType", plantGraphicType);
  Send("plant_video_asset_loaded", parameters);
}

void AnalyticsEvents::SendPlantShopOpenOfferAnalytics(std::string_view offerName, int offerIndex,
                                                      int offerAutoIndex, bool isAuto) {
  AnalyticParameters parameters = Started();
  parameters.Set("offer_index", offerIndex);
  parameters.Set("offer_auto_index", offerAutoIndex);
  // Sent as a boolean, true for an offer opened automatically, although the name suggests a text.
  parameters.Set("offer_type", isAuto);
  parameters.Set("offer_name", offerName);
  Send("shop_open_offer", parameters);
}

void AnalyticsEvents::SendBattlePassOpenOfferAnalytics(std::string_view battlePassId, int offerIndex,
                                                       int offerAutoIndex, bool isAuto) {
  const BattlePassAnalytics pass = BattlePassAnalyticsReader::Current().Pass(battlePassId);
  // Starts from Started and not from PassParameters, so that the offer fields come before the pass
  // name. PassParameters would put the name directly after the session id.
  AnalyticParameters parameters = Started();
  parameters.Set("offer_index", offerIndex);
  parameters.Set("offer_auto_index", offerAutoIndex);
  parameters.Set("offer_type", isAuto);
  parameters.Set("battlepass_name", pass.Name);
  parameters.Set("battlepass_time", pass.Time);
  parameters.Set("battlepass_time_left", pass.TimeLeft);
  parameters.Set("battlepass_level_max", pass.LevelMax);
  Send("battlepass_open_offer", parameters);
}

// Reports the length and the highest level of the pass but no progress; premium state and reached
// level come with the finished event.
void AnalyticsEvents::SendBattlePassStartedAnalytics(std::string_view battlePassId) {
  const BattlePassAnalytics pass = BattlePassAnalyticsReader::Current().Pass(battlePassId);
  AnalyticParameters parameters = PassParameters(pass);
  parameters.Set("battlepass_time", pass.Time);
  parameters.Set("battlepass_level_max", pass.LevelMax);
  Send("battlepass_started", parameters);
}

void AnalyticsEvents::SendBattlePassFinishedAnalytics(std::string_view battlePassId) {
  // Read by id at the call, so the reader must still give this pass's final level and premium
  // state when it ends.
  const BattlePassAnalytics pass = BattlePassAnalyticsReader::Current().Pass(battlePassId);
  AnalyticParameters parameters = PassParameters(pass);
  parameters.Set("battlepass_premium_buy", pass.PremiumBuy);
  parameters.Set("battlepass_time", pass.Time);
  parameters.Set("battlepass_level_max", pass.LevelMax);
  parameters.Set("battlepass_level", pass.Level);
  Send("battlepass_finished", parameters);
}

void AnalyticsEvents::SendBattlePassRewardOpenedAnalytics(std::string_view battlePassId, int reward,
                                                          const AnalyticValue& rewardType,
                                                          bool isRewardPremium) {
  SendPassReward("battlepass_reward_open", battlePassId, reward, rewardType, isRewardPremium);
}

// Same fields as the opened event, so one reward can be followed from opening to gain by comparing
// the two.
void AnalyticsEvents::SendBattleRewardGainedAnalytics(std::string_view battlePassId, int reward,
                                                      const AnalyticValue& rewardType, bool isRewardPremium) {
  SendPassReward("battlepass_reward_gained", battlePassId, reward, rewardType, isRewardPremium);
}

void AnalyticsEvents::SendFpsAnalytics(float calculateInterval, float minFps, float maxFps, float averageFps,
                                       float averageGameSessionFps) {
  AnalyticParameters parameters = Started();
  // These stay floats: the parameter map keeps a float as its own kind, and only AnalyticEventBase
  // widens reals to doubles.
  parameters.Set("calculate_interval", calculateInterval);
  parameters.Set("min_fps", minFps);
  parameters.Set("max_fps", maxFps);
  parameters.Set("average_fps", averageFps);
  parameters.Set("average_game_session_fps", averageGameSessionFps);
  Send("fps", parameters);
}

void AnalyticsEvents::SendFrameTimeAnalytics(std::string_view placement, double time) {
  AnalyticParameters parameters = Started();
  parameters.Set("placement", placement);
  parameters.Set("time", time);
  Send("frame_time", parameters);
}

void AnalyticsEvents::SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                                         const std::vector<std::string>& pixelColors) {
  AnalyticParameters parameters = Started();
  parameters.Set("placement", placement);
  for (std::size_t i = 0; i < pixelColors.size(); ++i) {
    // Each row needs its own name, because setting a name again replaces its value. Three rows
    // give "pixel_colors_0" to "pixel_colors_2"; with no rows the event still goes out with its
    // placement.
    parameters.Set("pixel_colors_" + std::to_string(i), pixelColors[i]);
  }
  Send("screenshot_pixel_colors", parameters);
}

void AnalyticsEvents::SendNoInternetConnectionAnalytics(std::string_view message) {
  AnalyticParameters parameters = Started();
  // The message is passed on as given; an empty one still sends the event, with an empty text.
  parameters.Set("error_msg", message);
  Send("error_internet_unavailable", parameters);
}
