// The tournament record's stored JSON form.
#include "TournamentMeta/TournamentMetaData.h"

#include "BeeMeta/RecordJson.h"

// Converts the tournament record to JSON and back, writing the bots as an array in their list
// order, so a ranking survives a save and load. Both times go through the same date helpers.
nlohmann::ordered_json TournamentMetaData::ToJson() const {
  nlohmann::ordered_json json;
  json["FakePlayers"] = nlohmann::ordered_json::array();
  for (const TournamentFakePlayerData& bot : FakePlayers) {
    json["FakePlayers"].push_back(bot.ToJson());
  }
  json["FinishTime"] = RecordJson::DateText(FinishTime);
  json["StartTime"] = RecordJson::DateText(StartTime);
  return json;
}

TournamentMetaData TournamentMetaData::FromJson(const nlohmann::json& json) {
  TournamentMetaData record;
  // A missing or non-array entry leaves the bot list empty instead of failing the whole record.
  if (const nlohmann::json* bots = RecordJson::Find(json, "FakePlayers");
      bots != nullptr && bots->is_array()) {
    for (const nlohmann::json& bot : *bots) {
      record.FakePlayers.push_back(TournamentFakePlayerData::FromJson(bot));
    }
  }
  record.FinishTime = RecordJson::Date(json, "FinishTime");
  record.StartTime = RecordJson::Date(json, "StartTime");
  return record;
}
