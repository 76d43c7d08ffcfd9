// The tournament participant, its score and its stored JSON form.
#include "TournamentMeta/TournamentPlayerData.h"

#include "BeeMeta/RecordJson.h"
#include "TournamentMeta/TournamentFakePlayerData.h"
#include "engine/JsonFields.h"
#include "shell/DataManager.h"

// Keeps one participant's score in two places, chosen by IsPlayer: the player's is read live from
// DataManager, a bot's from the count in the object. Reading, adding and saving all follow that
// choice, so the flag must be right before any of them. ToJson therefore writes the score of the
// moment, while loading leaves it out.
TournamentPlayerData::TournamentPlayerData(int id, ::PlayerInfo info, bool isPlayer, int starsReceived,
                                           float /*timeElapsed*/)
    : ID(id), PlayerInfo(std::move(info)), IsPlayer(isPlayer), _starsReceived(starsReceived) {}

// A snapshot: stars the bot earns later do not reach this copy.
TournamentPlayerData::TournamentPlayerData(const TournamentFakePlayerData& bot)
    : ID(bot.ID),
      PlayerInfo(bot.PlayerInfo),
      IsPlayer(false),
      CurrentPlace(bot.CurrentPlace),
      _starsReceived(bot.StarsReceived()) {}

int TournamentPlayerData::StarsReceived() const {
  return IsPlayer ? DataManager::StarsBank() : _starsReceived;
}

// For the player the stars join the level stars, not the bank, so StarsReceived does not show them
// until they are banked.
void TournamentPlayerData::IncreaseStars(int n) {
  if (IsPlayer) {
    DataManager::ChangeQuantity(ResourceItem::LevelStar, n, "tournament_player_data", false);
  } else {
    _starsReceived += n;
  }
}

nlohmann::ordered_json TournamentPlayerData::ToJson() const {
  nlohmann::ordered_json json;
  json["ID"] = ID;
  json["PlayerInfo"] = engine::ToJson(PlayerInfo);
  json["IsPlayer"] = IsPlayer;
  json["CurrentPlace"] = CurrentPlace;
  json["StarsReceived"] = StarsReceived();
  return json;
}

// _starsReceived keeps the value it had, 0 in a new record.
void TournamentPlayerData::ReadMembers(const nlohmann::json& json) {
  ID = RecordJson::Int(json, "ID");
  PlayerInfo = RecordJson::ReadPlayerInfo(RecordJson::Find(json, "PlayerInfo"));
  IsPlayer = RecordJson::Bool(json, "IsPlayer");
  CurrentPlace = RecordJson::Int(json, "CurrentPlace");
}

TournamentPlayerData TournamentPlayerData::FromJson(const nlohmann::json& json) {
  TournamentPlayerData record;
  record.ReadMembers(json);
  return record;
}
