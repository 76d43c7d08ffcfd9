// A player of the star tournament: nickname files and avatar pictures beside the shared player's data, a
// device clock on UTC that a test sets to a local date-time, a server clock that may differ from it, and
// stored tournaments written as the engine stores them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TournamentMeta/TournamentMetaManager.h"
#include "core/Syncer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "lang/DateTime.h"
#include "lang/TimeZone.h"
#include "shell/DataManager.h"
#include "support/PlayerFixture.h"

namespace tournamenttest {

class TournamentFixture : public testing_support::PlayerFixture {
 protected:
  TournamentFixture()
      : PlayerFixture("Term,ru,en\nplayer,Игрок,Player\n",
                      {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "en") {
    Folder().Write("resources/PlayerIconsData.json",
                   R"({"Backgrounds":["b0","b1"],"Symbols":["s0","s1","s2"]})");
    Folder().Write("files/en/male_nicknames.txt", "Adam\nBen\nCaleb\n");
    Folder().Write("files/en/female_nicknames.txt", "Alice\nBeth\n");
    At(kTuesday);
    NewRun();
    DataManager::SetPlayerInfo(PlayerInfo("Me", 0, 0));
  }
  ~TournamentFixture() override { Syncer::SetLastCachedDeviceTimeDifference(0); }

  // A new run against the same store, remote values and clocks, the engine started as the program does.
  void NewRun() {
    PlayerFixture::NewRun();
    Run().Clock().SetZone(std::make_shared<lang::FixedOffsetTimeZone>(lang::TimeSpan()));
    DataManager::SetTournamentStartLevel(1);
    TournamentMetaManager::Initialize();
  }

  // The device's local clock (on UTC here) reads `local`.
  void At(lang::DateTime local) { Run().Clock().SetUtcTicks(local.Ticks()); }
  // The server clock runs `seconds` ahead of the device.
  static void ServerAhead(int seconds) { Syncer::SetLastCachedDeviceTimeDifference(seconds); }
  static lang::DateTime Now() { return Syncer::ServerNow(); }

  // Runs the bots' generation to its end.
  void Prepare() {
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("Tournament").AddComponent<Runner>();
    engine::Coroutine preparing = runner.StartCoroutine(TournamentMetaManager::PrepareMetaData());
    ASSERT_TRUE(Run().RunUntil([&] { return !preparing.IsRunning(); }, 10));
  }

  // A bot as stored: its stars, next due second and sessions (minutes), with a fixed pace of 1.
  static nlohmann::json Bot(int id, int stars, float due, const std::vector<std::pair<int, int>>& sessions) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [start, end] : sessions) {
      list.push_back({{"StartMinutes", start}, {"EndMinutes", end}});
    }
    return {{"ID", id},
            {"PlayerInfo", {{"Name", "Bot" + std::to_string(id)}}},
            {"IsPlayer", false},
            {"CurrentPlace", id - 1},
            {"StarsReceived", stars},
            {"LowBoarder", 1.0},
            {"HighBoarder", 1.0},
            {"TimeToReachStar", due},
            {"SessionIntervals", list}};
  }
  // Stores a joined and prepared tournament that started `startedSecondsAgo` and ends `finishInSeconds` from
  // now on the server clock, then starts a new run that reads it.
  void StoreTournament(const std::vector<nlohmann::json>& bots, double startedSecondsAgo,
                       double finishInSeconds) {
    const lang::DateTime now = Now();
    nlohmann::json record = {{"FakePlayers", bots},
                             {"FinishTime", now.AddSeconds(finishInSeconds).ToString("o")},
                             {"StartTime", now.AddSeconds(-startedSecondsAgo).ToString("o")}};
    Store().SetString(std::string(TournamentMetaManager::MetaDataKey), record.dump());
    Store().SetString(std::string(TournamentMetaManager::PlayerDataKey),
                      R"({"ID":0,"PlayerInfo":{"Name":"Me"},"IsPlayer":true,"CurrentPlace":0})");
    NewRun();
  }

  // 2026-03-03 is a Tuesday.
  static inline const lang::DateTime kTuesday = lang::DateTime(2026, 3, 3, 10, 0, 0);
};

}  // namespace tournamenttest
