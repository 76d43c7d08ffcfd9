// The participant record and its stored JSON form.
#include "BeeMeta/BeePlayerData.h"

#include "BeeMeta/FakePlayerData.h"
#include "BeeMeta/RecordJson.h"
#include "engine/JsonFields.h"

// Converts a participant between its simulated, plain and JSON forms. The constructor copies the
// shared fields of an opponent and drops its pace fields. ToJson and ReadMembers use the same six
// keys, so a renamed key must change in both.
BeePlayerData::BeePlayerData(const FakePlayerData& opponent)
    : ID(opponent.ID),
      PlayerInfo(opponent.PlayerInfo),
      LevelsFinished(opponent.LevelsFinished),
      TimeElapsed(opponent.TimeElapsed),
      IsPlayer(false),
      CurrentPlace(opponent.CurrentPlace) {}

nlohmann::ordered_json BeePlayerData::ToJson() const {
  nlohmann::ordered_json json;
  json["ID"] = ID;
  json["PlayerInfo"] = engine::ToJson(PlayerInfo);
  json["LevelsFinished"] = LevelsFinished;
  json["TimeElapsed"] = TimeElapsed;
  json["IsPlayer"] = IsPlayer;
  json["CurrentPlace"] = CurrentPlace;
  return json;
}

// Fills an existing object instead of returning one, so that FakePlayerData::FromJson can use it
// for the inherited part of its own record.
void BeePlayerData::ReadMembers(const nlohmann::json& json) {
  ID = RecordJson::Int(json, "ID");
  PlayerInfo = RecordJson::ReadPlayerInfo(RecordJson::Find(json, "PlayerInfo"));
  LevelsFinished = RecordJson::Int(json, "LevelsFinished");
  TimeElapsed = RecordJson::Float(json, "TimeElapsed");
  IsPlayer = RecordJson::Bool(json, "IsPlayer");
  CurrentPlace = RecordJson::Int(json, "CurrentPlace");
}

BeePlayerData BeePlayerData::FromJson(const nlohmann::json& json) {
  BeePlayerData record;
  record.ReadMembers(json);
  return record;
}
