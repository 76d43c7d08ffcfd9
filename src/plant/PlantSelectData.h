// The selected plant's interaction slot: its length and price as copied when the plant was selected, and
// whether an interaction runs or waits for its reward to be taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plant {

struct PlantSelectData {
  std::string Id;
  std::int64_t InteractMinutes = 0;
  std::int32_t InteractMinutePrice = 0;
  bool InteractStarted = false;
  bool HasReward = false;

  friend bool operator==(const PlantSelectData&, const PlantSelectData&) = default;

  // Id|InteractMinutes|InteractMinutePrice|InteractStarted|HasReward.
  std::string ToString() const;
  static std::optional<PlantSelectData> Parse(std::string_view text);
};

}  // namespace plant
