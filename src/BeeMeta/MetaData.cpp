// The race record's stored JSON form.
#include "BeeMeta/MetaData.h"

#include "BeeMeta/RecordJson.h"
#include "engine/Json.h"

// Writes the race to JSON and restores it from text. Opponents are stored in list order and read
// back in that order, so the ranking order survives.
nlohmann::ordered_json MetaData::ToJson() const {
  nlohmann::ordered_json json;
  // Made an array up front, so a race with no opponents is stored as an empty array and not as
  // null.
  json["FakePlayers"] = nlohmann::ordered_json::array();
  for (const FakePlayerData& opponent : FakePlayers) {
    json["FakePlayers"].push_back(opponent.ToJson());
  }
  json["StartTime"] = RecordJson::DateText(StartTime);
  return json;
}

std::optional<MetaData> MetaData::FromJsonText(std::string_view text) {
  const std::optional<nlohmann::json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    return std::nullopt;
  }
  MetaData record;
  // A missing or non-array list leaves the record without opponents but does not reject it.
  if (const nlohmann::json* players = RecordJson::Find(*json, "FakePlayers");
      players && players->is_array()) {
    for (const nlohmann::json& player : *players) {
      record.FakePlayers.push_back(FakePlayerData::FromJson(player));
    }
  }
  record.StartTime = RecordJson::Date(*json, "StartTime");
  return record;
}
