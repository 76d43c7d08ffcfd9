// The typed game, economy, rating, tutorial and cross-promotion events of the analytics sink.
#include <string>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/BiAnalyticsArguments.h"
#include "Analytics/BiAnalyticsManager.h"
#include "Analytics/GeneratedLevelAnalyticData.h"
#include "Analytics/PlayedLevelData.h"
#include "engine/Localization.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/Format.h"
#include "services/AppsFlyer.h"

using Analytics = AndroidIosFirebaseAnalyticsManager;
using services::FirebaseAnalytics;

namespace {

// Shared body of the four word events, which differ only in their event name. The level record
// supplies the base parameters, and the word and level time are set on top of them.
void SendWordEvent(std::string_view name, const PlayedLevelData& record, int levelTime,
                   std::string_view word) {
  AnalyticParameters parameters = record.AnalyticEventParam();
  parameters.Set("word", word);
  parameters.Set("level_time", levelTime);
  Analytics::SendEvent(name, parameters);
}

// Same as SendWordEvent but without a word, for the two bonus events.
void SendBonusEvent(std::string_view name, const PlayedLevelData& record, int levelTime) {
  AnalyticParameters parameters = record.AnalyticEventParam();
  parameters.Set("level_time", levelTime);
  Analytics::SendEvent(name, parameters);
}

// Reports coins spent under Firebase's standard spend event. The currency name is fixed to "coins"
// and the amount is sent as given, so callers pass the number spent and choose only the item name.
void SendSpentCoins(std::string_view itemName, int coins) {
  Analytics::SendEvent(FirebaseAnalytics::EventSpendVirtualCurrency,
                       {{std::string(FirebaseAnalytics::ParameterItemName), itemName},
                        {std::string(FirebaseAnalytics::ParameterVirtualCurrencyName), "coins"},
                        {std::string(FirebaseAnalytics::ParameterValue), coins}});
}

// The returned text becomes part of the tutorial event names, so changing one of these words
// renames both the started and the finished event. Type 2 gives "key"; a type outside 1 to 3 gives
// "unknown" and is still reported.
std::string_view HintName(int tutorialType) {
  switch (tutorialType) {
    case 1:
      return "lamp";
    case 2:
      return "key";
    case 3:
      return "rocket";
    default:
      return "unknown";
  }
}

// The show, click, close and load events all carry the number of times this banner has been shown
// at this placement. The count is read at the moment of sending, so a show event includes the
// current show only if it was counted before this call.
void SendBannerHit(std::string_view category, std::string_view placement, std::string_view banner) {
  Analytics::SendEventHit(category, placement, banner,
                          AnalyticsSources::Current().BannerShowedTimes(placement, banner));
}

}  // namespace

void Analytics::LogInputAcceptedWord(const PlayedLevelData& record, int levelTime, std::string_view word) {
  SendWordEvent("input_accepted_word", record, levelTime, word);
}

void Analytics::LogInputMistake(const PlayedLevelData& record, int levelTime, std::string_view word) {
  SendWordEvent("input_mistake", record, levelTime, word);
}

void Analytics::LogInputLevelWord(const PlayedLevelData& record, int levelTime, std::string_view word) {
  SendWordEvent("input_level_word", record, levelTime, word);
}

void Analytics::LogInputLevelWordWrongPosition(const PlayedLevelData& record, int levelTime,
                                               std::string_view word) {
  SendWordEvent("input_level_word_wrong_position", record, levelTime, word);
}

void Analytics::LogLetterBonusUsed(const PlayedLevelData& record, int levelTime) {
  SendBonusEvent("letter_bonus_used", record, levelTime);
}

void Analytics::LogWordBonusUsed(const PlayedLevelData& record, int levelTime) {
  SendBonusEvent("word_bonus_used", record, levelTime);
}

void Analytics::LogLevelComplete(const AnalyticParameters& parameters) {
  SendEvent("level_complete", parameters);
}

void Analytics::LogLevelGenerated(const GeneratedLevelAnalyticData& generated,
                                  std::string_view previousGeneratedLevelsDimens) {
  AnalyticsSources& sources = AnalyticsSources::Current();
  AnalyticParameters parameters = generated.AnalyticEventParam();
  parameters.Set("lang", engine::Localization::CurrentLanguageCode());
  parameters.Set("prev_dimens", previousGeneratedLevelsDimens);
  // The cast drops the fraction: 12.9 is sent as 12.
  parameters.Set("time_since_scene_load", static_cast<int>(sources.SecondsSinceSceneLoad()));
  SendEvent("level_generated", parameters);
}

// Takes the quantity after the change and works back to the one before it: a change of -30 that
// leaves 70 is reported with a previous quantity of 100. The change goes to the analytics event
// first and then, if it is a real change of a named item, to the business-intelligence facade.
void Analytics::LogResourceChange(std::string_view item, int changeQuantity, int newQuantity,
                                  std::string_view purpose) {
  engine::Settings& settings = engine::Settings::Current();
  // Each item has its own key, so the time between two changes is tracked per resource. A
  // different key format would lose sight of the stored ticks, and the next event would report 0
  // as the previous time.
  const std::string ticksKey = lang::Format("FirebaseLogLast{0}ChangeTicks", item);
  const int64_t now = engine::Time::Now().Ticks();
  SendEvent("resource_change", {{"resource", item},
                                {"prev_quantity", newQuantity - changeQuantity},
                                {"new_quantity", newQuantity},
                                {"change_quantity", changeQuantity},
                                {"purpose", purpose},
                                {"prev_ticks", settings.GetLong(ticksKey, 0)},
                                {"cur_ticks", now},
                                {"session_length", engine::Time::RealtimeSinceStartup()}});
  // Must follow the event, which reads the old value as "prev_ticks"; stored earlier, both tick
  // values would be the same.
  settings.SetLong(ticksKey, now);
  // An unnamed item or a zero change has still sent its event and updated its ticks by now; only
  // the income and outcome reports are skipped.
  if (item.empty() || changeQuantity == 0) {
    return;
  }
  const std::string_view sourceType = BiAnalyticsArguments::SourceType(purpose);
  // The sign selects the report, and the amount handed over is positive either way: a change of
  // -30 becomes an outcome of 30. Only income carries a monetization type.
  if (changeQuantity > 0) {
    BiAnalyticsManager::SendCurrencyIncome(
        sourceType, purpose, item, BiAnalyticsArguments::MonetizationType(purpose), changeQuantity, 0);
  } else {
    BiAnalyticsManager::SendCurrencyOutcome(sourceType, purpose, item, -changeQuantity, 0);
  }
}

void Analytics::LogSpentCoinsOnLetterBonus(int coins) {
  SendSpentCoins("letter bonus", coins);
}

void Analytics::LogSpentCoinsOnWordBonus(int coins) {
  SendSpentCoins("word bonus", coins);
}

// The level is not given by the caller but looked up from the pack id when the event is sent.
void Analytics::LogExtraCoinsGranted(int numberOfCoins, std::string_view packId) {
  SendEvent("extra_coins_granted",
            {{"coins_number", numberOfCoins},
             {"level", AnalyticsSources::Current().LastAvailableGlobalLevelNumberOfPack(packId)}});
}

void Analytics::LogExtraCoinsGrantedAfterBannerClick(int numberOfCoins, std::string_view placement,
                                                     std::string_view bannerName) {
  SendEvent("extra_coins_granted_custom_ad_click",
            {{"coins_number", numberOfCoins}, {"placement", placement}, {"bannerName", bannerName}});
}

void Analytics::LogPackUnlocked(std::string_view packId) {
  SendEvent("pack_unlocked", "pack_id", packId);
}

void Analytics::LogResetPack(std::string_view packId) {
  SendEvent("reset_pack", "pack_id", packId);
}

// The time spent is sent as the score, cut to a whole number: 93.8 becomes 93. A lower score
// therefore means a faster game.
void Analytics::LogCompleteDailyGame(float spentTime) {
  SendEvent(FirebaseAnalytics::EventPostScore, FirebaseAnalytics::ParameterScore,
            static_cast<int>(spentTime));
}

// Unlike the score of a completed game, the time keeps its fraction here.
void Analytics::LogPauseDailyGame(float spentTime) {
  SendEvent("daily_game_paused", "spent_time", spentTime);
}

// The difference is start minus end, so it is positive when the battery drained and negative when
// it was charged meanwhile.
void Analytics::LogBatteryStatus(float initLevel, float endLevel) {
  SendEvent("battery_status",
            {{"init_level", initLevel}, {"end_level", endLevel}, {"diff", initLevel - endLevel}});
}

void Analytics::LogConversion(std::string_view name) {
  // The name is copied into a string because a literal and a string_view cannot be joined with +.
  SendEvent("conv_" + std::string(name));
}

void Analytics::LogUserRatedApp(std::string_view place) {
  SendEvent("user_rated_app", "from", place);
}

void Analytics::LogUserLikedApp(bool like) {
  // The answer travels as the text "True" or "False", not as a boolean.
  SendEvent("like_game", "like_game", like ? "True" : "False");
}

// The location is the parameter's name, not its value; the value is a constant 0.
void Analytics::RateHit(std::string_view location) {
  SendEvent("rate", location, 0);
}

// Calls Firebase directly instead of going through SendEvent, so a change made in SendEvent does
// not reach shares. The share method is always reported as "default".
void Analytics::LogShare(std::string_view contentType, std::string_view itemId) {
  FirebaseAnalytics::LogEvent(
      FirebaseAnalytics::EventShare,
      {{std::string(FirebaseAnalytics::ParameterContentType), std::string(contentType)},
       {std::string(FirebaseAnalytics::ParameterItemId), std::string(itemId)},
       {std::string(FirebaseAnalytics::ParameterMethod), std::string("default")}});
}

void Analytics::LogSharePack(std::string_view packId) {
  LogShare("pack", packId);
}

void Analytics::LogTutorialCompleted(std::string_view tutorialName) {
  SendEvent(FirebaseAnalytics::EventTutorialComplete, "name", tutorialName);
}

// The step is part of the event name, so each step is an event of its own: index 3 sends
// "tut_game_step_3_started".
void Analytics::StartGameTutorial(int index) {
  SendEvent(lang::Format("tut_game_step_{0}_started", index));
}

// These tutorials have a single step, numbered 0: type 1 sends "tut_lamp_step_0_started".
// EndTutorial must build the same name up to the last word for the two events to pair up.
void Analytics::StartTutorial(int tutorialType) {
  SendEvent(lang::Format("tut_{0}_step_{1}_started", HintName(tutorialType), 0));
}

void Analytics::EndTutorial(int tutorialType) {
  SendEvent(lang::Format("tut_{0}_step_{1}_finished", HintName(tutorialType), 0));
}

// Goes to AppsFlyer and the business-intelligence facade, not through SendEvent. An empty segment
// returns before both, so it never replaces a group set earlier.
void Analytics::LogAbSegmentEvent(std::string_view segmentName) {
  if (segmentName.empty()) {
    return;
  }
  services::AppsFlyer::SendEvent("ab_seg_" + std::string(segmentName));
  BiAnalyticsManager::SetAbTestGroup(segmentName);
}

// The test key is part of the event name, and the cached value is sent in its text, integer and
// float forms side by side.
void Analytics::LogUndedAB(std::string_view key, std::string_view value, std::string_view cachedStringValue,
                           float cachedFloatValue, int cachedIntValue) {
  SendEvent("ab_" + std::string(key), {{"value", value},
                                       {"cachedStrValue", cachedStringValue},
                                       {"cachedIntValue", cachedIntValue},
                                       {"cachedFloatValue", cachedFloatValue}});
}

void Analytics::SendShowAdBannerHit(std::string_view placement, std::string_view banner) {
  SendBannerHit("custom_ad_banner_show", placement, banner);
}

void Analytics::SendClickAdBannerHit(std::string_view placement, std::string_view banner) {
  SendBannerHit("custom_ad_banner_click", placement, banner);
}

void Analytics::SendCloseAdBannerHit(std::string_view placement, std::string_view banner) {
  SendBannerHit("custom_ad_banner_close", placement, banner);
}

// The outcome is written into the category: "s" for success, "f" for a failure without a reason,
// and "f_timeout" for a failure with the reason "timeout". A reason given along with success is
// ignored.
void Analytics::SendLoadAdBannerHit(std::string_view placement, std::string_view banner, bool success,
                                    std::string_view reason) {
  std::string category = "custom_ad_banner_load_";
  if (success) {
    category += "s";
  } else if (reason.empty()) {
    category += "f";
  } else {
    category += "f_" + std::string(reason);
  }
  SendBannerHit(category, placement, banner);
}

// Category and action form the event name, and the label becomes the parameter's name. A click on
// banner "promo" at placement "menu" after 3 shows sends "custom_ad_banner_click_menu" with
// "promo" set to 3.
void Analytics::SendEventHit(std::string_view category, std::string_view action, std::string_view label,
                             int value) {
  SendEvent(std::string(category) + "_" + std::string(action), label, value);
}

void Analytics::SendException(std::string_view infoTag, std::string_view description, bool fatal) {
  // The prefix marks fatal errors, as in "1_disk full" against "0_disk full". The parentheses are
  // needed because + binds tighter than the conditional operator.
  SendEvent("exception", infoTag, (fatal ? "1_" : "0_") + std::string(description));
}
