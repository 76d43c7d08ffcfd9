// Builders of the feature events: each gathers what it reports, puts "session_uuid" first and sends it
// through the analytics sink, enabled by default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Analytics/AnalyticValue.h"
#include "Analytics/PlantAnalyticsReader.h"

namespace engine {
class Component;
}

// The plant builders read the selected plant and bags through PlantAnalyticsReader and the battle-pass
// builders a pass through BattlePassAnalyticsReader; they check nothing themselves.
class AnalyticsEvents {
 public:
  // Plant collection.
  // "pm_tutorial": the name of the object that carries the one-tap tutorial.
  static void SendPlantTutorialAnalytics(const engine::Component& tutorial);
  static void SendPlantInteractionAnalytics();
  static void SendPlantCompleteInteractAnalytics();
  static void SendPlantCompleteInteractRewardAnalytics();
  static void SendPlantChangeOpenAnalytics(std::string_view changePlantId);
  // `popupClosed`: closed by its cross, not by its change or complete button.
  static void SendPlantChangeCloseAnalytics(std::string_view changePlantId, bool popupClosed);
  static void SendPlantChangeAnalytics(std::string_view changePlantId);
  static void SendPlantBagBuyAnalytics(std::string_view bagId);
  // The same with the bag as it was read earlier: a purchase reports the price it charged, which its draws
  // may change.
  static void SendPlantBagBuyAnalytics(const PlantBagAnalytics& bag);
  static void SendPlantBagOpenAnalytics(std::string_view bagId, bool isShinyBag);
  // `rewards`: the rewarded plant ids in reward order.
  static void SendPlantBagAwardAnalytics(std::string_view bagId, const std::vector<std::string>& rewards,
                                         bool isShinyBag);
  // `contextId`: the opened bag's or the offer's id.
  static void SendPlantUnlockAnalytics(std::string_view contextId, std::string_view plantId);
  static void SendPlantLevelUpEligible();
  static void SendPlantLevelUp();
  static void SendPlantOpenDailyBoosterAnalytics();
  static void SendPlantChangeDailyBoosterAnalytics();
  // `plantGraphicType`: the PlantGraphicType member name.
  static void SendPlantVideoAssetLoadedAnalytics(std::string_view plantId, int plantLevel,
                                                 std::string_view plantVideoId,
                                                 std::string_view plantGraphicType);
  static void SendPlantShopOpenOfferAnalytics(std::string_view offerName, int offerIndex, int offerAutoIndex,
                                              bool isAuto);

  // Battle pass. `rewardType` is a ResourceItem.
  static void SendBattlePassOpenOfferAnalytics(std::string_view battlePassId, int offerIndex,
                                               int offerAutoIndex, bool isAuto);
  static void SendBattlePassStartedAnalytics(std::string_view battlePassId);
  static void SendBattlePassFinishedAnalytics(std::string_view battlePassId);
  static void SendBattlePassRewardOpenedAnalytics(std::string_view battlePassId, int reward,
                                                  const AnalyticValue& rewardType, bool isRewardPremium);
  static void SendBattleRewardGainedAnalytics(std::string_view battlePassId, int reward,
                                              const AnalyticValue& rewardType, bool isRewardPremium);

  // Measurements and errors.
  // "fps": the measuring window's interval, minimum, maximum and average, and the whole run's average.
  static void SendFpsAnalytics(float calculateInterval, float minFps, float maxFps, float averageFps,
                               float averageGameSessionFps);
  // "frame_time": the placement and the caller's measured time (milliseconds).
  static void SendFrameTimeAnalytics(std::string_view placement, double time);
  // "screenshot_pixel_colors": "placement", then "pixel_colors_{i}" = the i-th row text.
  static void SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                                 const std::vector<std::string>& pixelColors);
  // "error_internet_unavailable" with "error_msg".
  static void SendNoInternetConnectionAnalytics(std::string_view message);
};
