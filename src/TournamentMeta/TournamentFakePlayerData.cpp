// The bot record's stored JSON form.
#include "TournamentMeta/TournamentFakePlayerData.h"

#include "BeeMeta/RecordJson.h"

// Turns a bot's record into JSON and back, so that its pace, next due time and sessions survive a
// restart. Both directions let the base participant handle the shared members and then add the
// bot's own under the same keys, so a renamed key must change in both.
nlohmann::ordered_json TournamentFakePlayerData::ToJson() const {
  nlohmann::ordered_json json = TournamentPlayerData::ToJson();
  json["LowBoarder"] = LowBoarder;
  json["HighBoarder"] = HighBoarder;
  json["TimeToReachStar"] = TimeToReachStar;
  // Created as an array outright, so a bot without sessions is stored as [] and not as null.
  nlohmann::ordered_json sessions = nlohmann::ordered_json::array();
  for (const SessionInterval& session : SessionIntervals) {
    sessions.push_back({{"StartMinutes", session.StartMinutes}, {"EndMinutes", session.EndMinutes}});
  }
  json["SessionIntervals"] = std::move(sessions);
  return json;
}

TournamentFakePlayerData TournamentFakePlayerData::FromJson(const nlohmann::json& json) {
  TournamentFakePlayerData record;
  record.ReadMembers(json);
  record._starsReceived = RecordJson::Int(json, "StarsReceived");
  // The bounds are taken as stored; AdvanceBots replaces an unusable pair.
  record.LowBoarder = RecordJson::Float(json, "LowBoarder");
  record.HighBoarder = RecordJson::Float(json, "HighBoarder");
  record.TimeToReachStar = RecordJson::Float(json, "TimeToReachStar");
  // Missing or malformed sessions leave the list empty, and such a bot gains no stars in
  // AdvanceBots.
  if (const nlohmann::json* sessions = RecordJson::Find(json, "SessionIntervals");
      sessions != nullptr && sessions->is_array()) {
    for (const nlohmann::json& session : *sessions) {
      record.SessionIntervals.emplace_back(RecordJson::Int(session, "StartMinutes"),
                                           RecordJson::Int(session, "EndMinutes"));
    }
  }
  return record;
}
