// The opponent record's stored JSON form.
#include "BeeMeta/FakePlayerData.h"

#include "BeeMeta/RecordJson.h"

// Extends the participant's JSON with the three pace fields and reads them back. Both directions
// let the base handle the shared fields first, so a new shared field needs no change here.
nlohmann::ordered_json FakePlayerData::ToJson() const {
  nlohmann::ordered_json json = BeePlayerData::ToJson();
  json["LowBoarder"] = LowBoarder;
  json["HighBoarder"] = HighBoarder;
  json["TimeToReachLevel"] = TimeToReachLevel;
  return json;
}

FakePlayerData FakePlayerData::FromJson(const nlohmann::json& json) {
  FakePlayerData record;
  record.ReadMembers(json);
  record.LowBoarder = RecordJson::Float(json, "LowBoarder");
  record.HighBoarder = RecordJson::Float(json, "HighBoarder");
  record.TimeToReachLevel = RecordJson::Float(json, "TimeToReachLevel");
  return record;
}
