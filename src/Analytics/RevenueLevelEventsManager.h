// Reports ad revenue per level: one "level_revenue" per newly completed level and locale, and for every
// remotely configured level range the revenue summed over it when a completed level closes the range.
// Revenue, sent marks and the active configuration are kept in the settings store per locale.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lang/DateTime.h"

class RevenueLevelEventsManager {
 public:
  using LevelProvider = std::function<int()>;
  using LocaleProvider = std::function<std::string()>;
  using LogHandler = std::function<void(std::string_view line)>;
  using LogEnabledProvider = std::function<bool()>;

  static constexpr std::string_view StateKey = "RevenueLevelEvents_State";
  static constexpr std::string_view ConfigKey = "RevenueLevelEvents_Config";
  static constexpr std::string_view ConfigVersionKey = "RevenueLevelEvents_Config_Version";
  static constexpr std::string_view Currency = "USD";
  static constexpr int MinStoredLevels = 64;
  static constexpr std::size_t MaxEventNameLength = 1024;
  static constexpr std::string_view LevelEventName = "level_revenue";
  static constexpr std::string_view LogPrefix = "[RevenueLevels] ";
  static constexpr std::string_view DisabledConfig = R"({"Version":0,"RevenueLevelEvents":[]})";

  // Each given argument (a key that is not blank, a set function) replaces the stored one; then initializes
  // if needed and applies the remote configuration.
  static void Configure(std::string_view configKey, LevelProvider currentLevelProvider = {},
                        LocaleProvider localeProvider = {}, LogHandler logHandler = {},
                        LogEnabledProvider logEnabledProvider = {});
  // Adds revenue (USD) to a level and locale; a negative level asks the level provider, a blank locale the
  // locale provider.
  static void OnAdRevenue(double revenue, int levelId, std::string_view locale);
  // Reports the completed level and every range it closes.
  static void OnLevelCompleted(int completedLevel, std::string_view locale);
  // Applies a configuration text: an empty one disables, a parsed one applies only with a higher version.
  static void ApplyConfigJson(std::string_view configJson);

 private:
  static void InitializeIfNeeded();
  static void ApplyRemoteConfig();
  static void OnRemoteConfigActivated(const lang::DateTime& fetchTime, bool currentSession);
};
