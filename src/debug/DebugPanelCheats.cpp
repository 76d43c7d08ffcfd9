// The debug panel's level and race cheats: solving levels unseen, the game screen's cheats and the fake
// players' clock.
#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "BattlePass/BattlePassManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "GameLogic/LevelComposer.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/Syncer.h"
#include "debug/DebugPanelOptions.h"
#include "engine/GameObject.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/View.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Active and enabled, with its view (if any) visible, showing or hiding.
bool IsShownScreen(DialogUtil::BaseDialog& screen) {
  const engine::View* view = screen.GetComponent<engine::View>();
  return screen.IsActiveAndEnabled() &&
         (view == nullptr || view->Visibility() != engine::VisibilityState::NotVisible);
}

bool IsPopupShown(const engine::Popup* popup) {
  return popup != nullptr && popup->Visibility() != engine::VisibilityState::NotVisible;
}

// The game screen when the cheats may drive it; else the first failing test's warning and nullptr.
GameDialog* UsableGameDialog() {
  GameDialog* game = GameDialog::Instance();
  if (game == nullptr) {
    Debugging::Console::LogWarning("GameDialog is not present. Open it before using this cheat.");
    return nullptr;
  }
  if (!IsShownScreen(*game)) {
    Debugging::Console::LogWarning("GameDialog is not active. Open it before using this cheat.");
    return nullptr;
  }
  for (DialogUtil::BaseDialog* screen : engine::FindObjectsOfType<DialogUtil::BaseDialog>()) {
    if (screen != game && IsShownScreen(*screen)) {
      Debugging::Console::LogWarning(
          "Another dialog is on top of GameDialog. Close it before using this cheat.");
      return nullptr;
    }
  }
  bool popupShown = IsPopupShown(engine::PopupManager::LastShownPopup());
  for (const engine::Popup* popup : engine::PopupManager::LivePopups()) {
    popupShown = popupShown || IsPopupShown(popup);
  }
  if (popupShown) {
    Debugging::Console::LogWarning(
        "A popup is visible on top of GameDialog. Close it before using this cheat.");
    return nullptr;
  }
  return game;
}

// The race's median weighs each recorded time by its board's factor, so the faked level records the
// unweighed time that weighs back to the median: recording the median itself would weigh it again at every
// level, and a hundred levels on small boards drive it past any int.
int FakeLevelTime(const LevelData& level) {
  const double median = BeeMetaManager::TimeMedian();
  const double factor = BeeMetaManager::GetBoardDimenCompensation(level.GridDimen());
  // A remote factor near 0 must not overflow the int.
  const double time = factor > 0 ? median / factor : median;
  return static_cast<int>(std::clamp(time, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void DebugPanelOptions::SolveLevels(int levelsCount) {
  for (int i = 0; i < levelsCount; ++i) {
    PacksDataManager::InitUnlockedPacks();
    const std::string pack = PacksDataManager::LastUnlockedPackId();
    LevelData level = LevelComposer::ComposeLevelData(pack);
    level.Analytic().FakeBuild(FakeLevelTime(level));
    PacksDataManager::IncrementPackProgress(pack);
    if (BattlePassManager::BattlePassPossibility()) {
      BattlePassManager& passes = BattlePassManager::Instance();
      passes.IncrementBattlePassBadges();
      for (BattlePass* pass : passes.GetBattlePassesActiveAll()) {
        passes.TryIncrementBattlePassLevel(pass->Id());
      }
    }
    DataManager::ClearLevelState(pack);
    GameDialog::OnLevelSolvedEventInvoker();
    level.Analytic().Save();
  }
}

void DebugPanelOptions::OnCompleteLevel() {
  if (GameDialog* game = UsableGameDialog()) {
    game->OnCompleteLevel();
  }
}

void DebugPanelOptions::OnSolvedLevelCheat() {
  if (GameDialog* game = UsableGameDialog()) {
    game->OnLevelSolvedCheat();
  }
}

void DebugPanelOptions::ToNextLevel() {
  if (GameDialog* game = UsableGameDialog()) {
    game->ToNextLevel();
  }
}

void DebugPanelOptions::ReachBeeRaceFinishLevel() {
  const std::optional<BeePlayerData>& player = BeeMetaManager::PlayerData();
  const int finished = player ? player->LevelsFinished : 0;
  SolveLevels(RCManager::GetInt(RCManagerKeys::BEE_RACE_LEVELS_COUNT, 0) - finished - 1);
}

void DebugPanelOptions::FinishOneFakePlayerRace() {
  const int levels = RCManager::GetInt(RCManagerKeys::BEE_RACE_LEVELS_COUNT, 0);
  const std::optional<::MetaData>& race = BeeMetaManager::MetaData();
  std::map<std::string, bool> finished;
  bool allFinished = true;
  if (race) {
    for (const FakePlayerData& fake : race->FakePlayers) {
      finished[fake.PlayerInfo.Name] = fake.LevelsFinished >= levels;
      allFinished = allFinished && fake.LevelsFinished >= levels;
    }
  }
  if (allFinished) {
    Debugging::Console::LogWarning("All fake players finished!");
    return;
  }
  for (int check = 0; check < FakeRaceCheckLimit; ++check) {
    bool newlyFinished = false;
    if (BeeMetaManager::FakePlayerLevelReached()) {
      if (const std::optional<::MetaData>& now = BeeMetaManager::MetaData()) {
        for (const FakePlayerData& fake : now->FakePlayers) {
          newlyFinished = newlyFinished || (fake.LevelsFinished >= levels && !finished[fake.PlayerInfo.Name]);
        }
      }
    }
    Syncer::SetFakeTimeOffset(Syncer::FakeTimeOffset() + 1);
    if (newlyFinished) {
      return;
    }
  }
  Debugging::Console::LogWarning("No fake player finished the bee race within a week of debug time");
}
