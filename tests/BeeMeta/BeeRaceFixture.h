// A player of the bee race: nickname files and avatar pictures beside the shared player's data, a run that
// keeps the wall clock, and a scripted generator.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BeeMeta/BeeMetaManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"
#include "shell/DataManager.h"
#include "support/PlayerFixture.h"

namespace beetest {

class BeeRaceFixture : public testing_support::PlayerFixture {
 protected:
  BeeRaceFixture()
      : PlayerFixture("Term,ru,en\nplayer,Игрок,Player\n",
                      {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "en") {
    Folder().Write("resources/PlayerIconsData.json",
                   R"({"Backgrounds":["b0","b1"],"Symbols":["s0","s1","s2"]})");
    Folder().Write("files/en/male_nicknames.txt", "Adam\r\nBen\n\nCaleb\n");
    Folder().Write("files/en/female_nicknames.txt", "Alice\nBeth\n");
    Folder().Write("files/ru/male_nicknames.txt", "Олег\n");
    Folder().Write("files/ru/female_nicknames.txt", "Ольга\n");
    Run().Clock().SetUtcTicks(kStart.Ticks());
    NewRun();
    // A stored profile, so that no draw of the race is taken by making one.
    DataManager::SetPlayerInfo(PlayerInfo("Me", 0, 0));
  }

  // A new run against the same store, remote values and wall clock, with the race engine started as the
  // program's wiring does, so its level listener is live from the first level.
  void NewRun() {
    PlayerFixture::NewRun();
    DataManager::SetBeeRaceStartLevel(1);
    BeeMetaManager::Initialize();
  }

  // The stored play record of a global level with its time and board side.
  static void StoreRecord(int globalLevel, int levelTime, int boardDimen) {
    PlayedLevelData record;
    record.levelDescriptor.boardDimen = boardDimen;
    PlayerFixture::StoreRecord(globalLevel, levelTime, record);
  }

  // Moves the wall clock, and so the server clock, on by `seconds` without running frames.
  void Wait(double seconds) {
    Run().Clock().SetUtcTicks(Run().Clock().UtcTicks() +
                              static_cast<std::int64_t>(seconds * lang::TimeSpan::TicksPerSecond));
  }

  // Runs the race's preparation to its end.
  void Prepare() {
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("BeeRace").AddComponent<Runner>();
    engine::Coroutine preparing = runner.StartCoroutine(BeeMetaManager::PrepareMetaData());
    ASSERT_TRUE(Run().RunUntil([&] { return !preparing.IsRunning(); }, 10));
  }

  // A stored race (opponent levels and elapsed seconds) and player, read back in a new run.
  void StoreRace(const std::vector<std::pair<int, float>>& opponents, int playerLevels, float playerTime,
                 double startedSecondsAgo) {
    std::string players;
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      players += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                 R"(,"playerInfo":{"name":"Bot)" + std::to_string(i + 1) + R"("},"levelsFinished":)" +
                 std::to_string(opponents[i].first) + R"(,"timeElapsed":)" +
                 std::to_string(opponents[i].second) +
                 R"(,"lowBoarder":0.5,"highBoarder":0.5,"timeToReachLevel":1e9,"extra":true})";
    }
    const lang::DateTime start = lang::DateTime(Run().Clock().UtcTicks()).AddSeconds(-startedSecondsAgo);
    Store().SetString(std::string(BeeMetaManager::MetaDataKey) + "en",
                      R"({"FakePlayers":[)" + players + R"(],"StartTime":")" + start.ToString("o") + "\"}");
    Store().SetString(std::string(BeeMetaManager::PlayerDataKey) + "en",
                      R"({"ID":0,"PlayerInfo":{"Name":"Me"},"LevelsFinished":)" +
                          std::to_string(playerLevels) + R"(,"TimeElapsed":)" + std::to_string(playerTime) +
                          R"(,"IsPlayer":true})");
    NewRun();
  }

  static inline const lang::DateTime kStart = lang::DateTime(2026, 3, 2, 10, 0, 0);
};

}  // namespace beetest
