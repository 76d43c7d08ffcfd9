// The stored state of the daily boosters: each booster's flags, and which one was activated last.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plant {

struct PlantDailyBooster {
  std::string Id;
  bool IsActivated = false;
  bool IsUnlocked = false;

  friend bool operator==(const PlantDailyBooster&, const PlantDailyBooster&) = default;

  // Id|IsActivated|IsUnlocked.
  std::string ToString() const;
  static std::optional<PlantDailyBooster> Parse(std::string_view text);
};

struct PlantDailyBoosterSelectData {
  std::string Id;
  bool IsStarted = false;

  friend bool operator==(const PlantDailyBoosterSelectData&, const PlantDailyBoosterSelectData&) = default;

  // Id|IsStarted.
  std::string ToString() const;
  static std::optional<PlantDailyBoosterSelectData> Parse(std::string_view text);
};

}  // namespace plant
