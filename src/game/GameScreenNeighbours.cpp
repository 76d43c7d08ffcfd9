// The neighbours' registry and their logging stand-ins.
#include "game/GameScreenNeighbours.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "game/GameDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

struct NeighboursState {
  std::shared_ptr<GameScreenNeighbours> current = std::make_shared<InertGameScreenNeighbours>();
};

void Note(const std::string& text) {
  engine::Log::Info("game screen: " + text + " (not built yet)");
}

// Opens the last unlocked pack's level a moment later, from its own object: the level end that asks for it
// still has its bookkeeping to finish, and a new show stops the screen's routines.
class NextLevelStandIn final : public engine::Component {
 protected:
  void Start() override { StartCoroutine(Open()); }

 private:
  engine::Routine Open() {
    co_await engine::WaitForSeconds(kDelaySeconds);
    if (GameDialog* dialog = GameDialog::Instance()) {
      dialog->ShowInternal(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
    }
    engine::Destroy(gameObject());
  }
  static constexpr double kDelaySeconds = 0.5;
};

void ShowNextLevelSoon() {
  engine::GameObject::Create("NextLevelStandIn").AddComponent<NextLevelStandIn>();
}

}  // namespace

GameScreenNeighbours& GameScreenNeighbours::Current() {
  return *engine::Process::Current().State<NeighboursState>().current;
}

void GameScreenNeighbours::Use(std::shared_ptr<GameScreenNeighbours> neighbours) {
  engine::Process::Current().State<NeighboursState>().current =
      neighbours ? std::move(neighbours) : std::make_shared<InertGameScreenNeighbours>();
}

void InertGameScreenNeighbours::ShowEndGameDialog(std::string_view packId, int levelWords) {
  Note("end-of-level popup for " + std::string(packId) + " with " + std::to_string(levelWords) +
       " words; the next level opens instead");
  ShowNextLevelSoon();
}
void InertGameScreenNeighbours::ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst&) {
  Note("oxygen popup for " + std::string(packId) + "; the next level opens instead");
  ShowNextLevelSoon();
}
void InertGameScreenNeighbours::ShowCompleteDailyGameDialog(float spentSeconds) {
  Note("daily completion popup after " + std::to_string(spentSeconds) + " s");
}
void InertGameScreenNeighbours::OnDailyGameOver(int64_t millis) {
  Note("daily leaderboard time " + std::to_string(millis) + " ms");
}
void InertGameScreenNeighbours::ShowCalendarDialog() {
  Note("calendar screen");
}
void InertGameScreenNeighbours::AdvanceBattlePass() {
  Note("battle pass");
}
void InertGameScreenNeighbours::SendAttributionEvent(std::string_view name) {
  Note("attribution event " + std::string(name));
}
void InertGameScreenNeighbours::ShowMainMenu() {
  Note("main menu; the game screen opens on the last unlocked pack instead");
  if (GameDialog* dialog = GameDialog::Instance()) {
    dialog->ShowInternal(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
  }
}
