// The end of a solved level: a short touch block and wait, the play record closed, the board faded, then by
// state the next popup and the bookkeeping other features read (pack progress first, cleared state before
// the solved event).
#include <algorithm>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/PlayedLevelAnalyst.h"
#include "core/RCManager.h"
#include "engine/Settings.h"
#include "engine/Waits.h"
#include "game/CalendarDialog.h"
#include "game/CompleteDailyGameDialog.h"
#include "game/DailyGameManager.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "game/GameScreenNeighbours.h"
#include "game/ResultGameDialog.h"
#include "shell/DataManager.h"
#include "shell/TimeUtils.h"
#include "shell/TouchBlocker.h"
#include "shell/pack/PacksDataManager.h"

engine::Routine GameDialog::OnLevelSolved() {
  TouchBlocker::RequestDisable(1);
  co_await engine::WaitForSeconds(1);
  if (analyst_) {
    analyst_->Build();
    analyst_->Send();
  }
  AnimateOpaque(0);
  switch (_gameState) {
    case GameState::Calendar:
      LevelEndCalendar();
      break;
    case GameState::Daily:
      LevelEndDaily();
      break;
    case GameState::Regular:
      LevelEndRegular();
      break;
  }
  endingLevel_ = false;
}

std::function<void()> GameDialog::SaveRecordWhenShown() const {
  return [analyst = analyst_] {
    if (analyst) {
      analyst->Save();
    }
  };
}

// The day's saved state stays as its progress on the calendar; no play record is stored.
void GameDialog::LevelEndCalendar() {
  SendCalendarLevelEvent("finish_level");
  CalendarDialog::Show();
}

void GameDialog::LevelEndDaily() {
  if (dailyGameTimer) {
    dailyGameTimer->Stop();
  }
  const float spent = DailySpentTime();
  CompleteDailyGameDialog::Show(spent, SaveRecordWhenShown());
  if (DailyGameManager* manager = DailyGameManager::Instance()) {
    manager->OnDailyGameOver(TimeUtils::ToMillis(spent));
  }
  AndroidIosFirebaseAnalyticsManager::LogCompleteDailyGame(spent);
}

void GameDialog::LevelEndRegular() {
  {
    // The progress, the cleared saved level and the rewards are one write: a process killed part way
    // neither solves this level again at the next start nor skips the next one.
    engine::Settings::Batch levelEnd(engine::Settings::Current());
    WriteLevelEndRegular();
  }
  // Each level end folds the write-ahead log into the database, on the store's own thread so that this frame
  // does not wait for the disk.
  engine::Settings::Current().Checkpoint();
}

void GameDialog::WriteLevelEndRegular() {
  GameScreenNeighbours& neighbours = GameScreenNeighbours::Current();
  const PackData* pack = PacksDataManager::GetPack(packId);
  PacksDataManager::IncrementPackProgress(packId);
  const int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  const int plantsStart = DataManager::PlantsStartLevel();
  neighbours.AdvanceBattlePass();
  if (pack != nullptr && pack->Type() == PackType::TimeChallenge) {
    ResultGameDialog::Show(ResultGameDialog::State::Win, packId, {}, {}, SaveRecordWhenShown());
  } else if (pack != nullptr && pack->Type() == PackType::Regular) {
    if (level >= plantsStart + 1) {
      neighbours.ShowPlantOxygenPopup(packId, analyst_ ? *analyst_ : levelData.Analytic());
    } else {
      EndGameDialog::Show(packId, static_cast<int>(levelData.Words().size()), SaveRecordWhenShown());
    }
  }
  DataManager::ClearLevelState(packId);
  OnLevelSolvedEvent().Invoke();
  DataManager::SetPiggyBankDeposit(DataManager::PiggyBankDeposit() +
                                   RCManager::GetInt(RCManager::PIG_LEVEL_REWARD, 0));
  if (std::find(std::begin(kMilestones), std::end(kMilestones), level) != std::end(kMilestones)) {
    neighbours.SendAttributionEvent("level_complete_" + std::to_string(level));
  }
}
