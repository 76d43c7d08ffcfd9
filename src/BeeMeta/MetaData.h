// The stored bee race: its four opponents, in ranking order after every ranking, and its server start time.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "BeeMeta/FakePlayerData.h"
#include "lang/DateTime.h"

struct MetaData {
  std::vector<FakePlayerData> FakePlayers;
  lang::DateTime StartTime;

  nlohmann::ordered_json ToJson() const;
  // None when the text is no JSON object.
  static std::optional<MetaData> FromJsonText(std::string_view text);
};
