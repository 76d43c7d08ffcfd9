// A level record's stored text with what differs on every play replaced by fixed marks: the collector's game
// id (a new random id per play) and its last action time (the device tick count). Everything else of the
// collector stays, so a golden still pins its stored fields.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/JsonFields.h"

namespace leveltest {

inline void StabiliseCollectors(nlohmann::ordered_json& json) {
  if (json.is_array()) {
    for (nlohmann::ordered_json& item : json) {
      StabiliseCollectors(item);
    }
    return;
  }
  if (!json.is_object()) {
    return;
  }
  for (auto& [key, value] : json.items()) {
    if (key == "analytic" && value.is_object()) {
      value["lastActionTime"] = "<ticks>";
      nlohmann::ordered_json& gameId = value["gameData"]["gameId"];
      // The fixed ids of daily, calendar and tutorial plays are kept.
      if (gameId.is_string() && gameId.get<std::string>().size() == 32) {
        gameId = "<game id>";
      }
    } else {
      StabiliseCollectors(value);
    }
  }
}

template <class Record>
std::string StableText(const Record& record) {
  nlohmann::ordered_json json = engine::ToJson(record);
  StabiliseCollectors(json);
  return json.dump();
}

}  // namespace leveltest
