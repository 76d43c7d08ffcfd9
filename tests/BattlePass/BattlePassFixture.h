// A player of the battle passes: the plant fixture's tables with two passes of their own (a spring season
// and a winter one that crosses New Year, plus a row whose id only contains the spring id), the spring art
// shipped and the winter art missing, and the tables loaded at a chosen server date.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattlePass/BattlePassAnalyticsSource.h"
#include "BattlePass/BattlePassManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "lang/DateTime.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsConfigManager.h"
#include "shell/DataManager.h"
#include "support/PlayerFixture.h"

namespace battlepasstest {

class BattlePassFixture : public testing_support::PlayerFixture {
 protected:
  BattlePassFixture()
      : PlayerFixture("Term,ru,en\n",
                      {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "en") {
    for (const auto& [name, text] : planttest::FixtureTables()) {
      Folder().Write("resources/" + name + ".csv", text);
    }
    Folder().Write("resources/BattlePasses/BattlePassesConfig.csv",
                   "id,loc,badges,icon,final,popup,widget,reward,startRc,finishRc,start,finish,rewards\n"
                   "sp,BattlePasses/sp,BattlePasses/badges,sp/icon,sp/final,sp/popup,SpWidget,SpIcon,a,b,"
                   "01/03/2024,01/06/2024,sp_rw\n"
                   "wi,BattlePasses/wi,BattlePasses/badges,wi/icon,wi/final,wi/popup,WiWidget,WiIcon,a,b,"
                   "01/12/2024,31/01/2025,wi_rw\n");
    Folder().Write("resources/BattlePasses/BattlePassRewardsConfig.csv",
                   "id,levels,kvx,kvxc,reward,okvx,okvxc,offer\n"
                   "sp-0,1,Coin,Coin,50,Rocket,Rocket,2\n"
                   "spx-0,1,Coin,Coin,1,Coin,Coin,1\n"
                   "sp-1,2,Letter,Letter,3,Oxygen,Oxygen,20\n"
                   "sp-2,4,Word,Word,1,Star,Star,5\n"
                   "sp-3,6,Oxygen,Oxygen,25,SpecifiedLetter,SpecifiedLetter,2\n"
                   "wi-0,1,Coin,Coin,10,Coin,Coin,20\n"
                   "wi-1,3,Rocket,Rocket,1,Coin,Coin,40\n");
    // The plant tables' own art, as the plant fixture ships it.
    Folder().Write("assets/sprites/borders.json", "{}");
    Folder().Write("assets/rendertextures/plants/card.json", R"({"width": 256, "height": 320})");
    Folder().Write("assets/rendertextures/plants/reward.json", R"({"width": 512, "height": 512})");
    for (const char* sprite : {"sp/icon", "sp/final", "sp/popup", "plants/locked", "plants/bag"}) {
      Folder().Write(std::string("assets/sprites/") + sprite + ".svg", R"(<svg width="8" height="8"></svg>)");
    }
    At(lang::DateTime(2026, 4, 10, 12, 0, 0));
  }
  ~BattlePassFixture() override { BattlePassAnalyticsReader::Use(nullptr); }

  // A new run whose tables load on the server clock at `now`, as the loading sequence does.
  void At(lang::DateTime now) {
    Run().Clock().SetUtcTicks(now.Ticks());
    NewRun();
    BattlePassAnalyticsReader::Use(std::make_shared<BattlePassAnalyticsSource>());
    for (const char* name : {"RewardIcon_Coin", "RewardIcon_Oxygen", "SpWidget", "SpIcon"}) {
      engine::Templates::Register(name, [](engine::GameObject&) {});
    }
    plant::PlantsConfigManager& tables =
        engine::GameObject::Create("PlantsConfigManager").AddComponent<plant::PlantsConfigManager>();
    engine::Task<> loading = tables.InitAsync();
    ASSERT_TRUE(Run().RunUntil([&] { return loading.IsCompleted(); }, 10));
    ASSERT_TRUE(tables.IsInitialized());
  }
  // Moves the clock on within the run, without loading the tables again.
  void Later(lang::DateTime now) { Run().Clock().SetUtcTicks(now.Ticks()); }

  static BattlePassManager& Manager() { return BattlePassManager::Instance(); }
  static BattlePass& Pass(const std::string& id) { return Manager().GetBattlePass(id); }
  static void Badges(int count) { DataManager::SetBattlePassBadges(count); }
};

}  // namespace battlepasstest
