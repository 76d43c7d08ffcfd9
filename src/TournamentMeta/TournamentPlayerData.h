// One participant of a star tournament: the player (ID 0), whose score is the star bank, or a bot handed to a
// view.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/PlayerInfo.h"

struct TournamentFakePlayerData;

struct TournamentPlayerData {
  int ID = 0;
  ::PlayerInfo PlayerInfo;
  bool IsPlayer = false;
  // 0-based, from the latest ranking.
  int CurrentPlace = 0;

  TournamentPlayerData() = default;
  // The elapsed time is not kept.
  TournamentPlayerData(int id, ::PlayerInfo info, bool isPlayer, int starsReceived, float timeElapsed);
  // The bot as a plain participant with the bot's stars.
  explicit TournamentPlayerData(const TournamentFakePlayerData& bot);
  virtual ~TournamentPlayerData() = default;
  TournamentPlayerData(const TournamentPlayerData&) = default;
  TournamentPlayerData& operator=(const TournamentPlayerData&) = default;

  // The player's banked stars (DataManager), or the bot's own.
  int StarsReceived() const;
  // The player's stars go to the level stars; a bot's to its own count.
  void IncreaseStars(int n);

  virtual nlohmann::ordered_json ToJson() const;
  // The player's record: its stored stars are not read, as they live in the star bank.
  static TournamentPlayerData FromJson(const nlohmann::json& json);

 protected:
  void ReadMembers(const nlohmann::json& json);

  int _starsReceived = 0;
};
