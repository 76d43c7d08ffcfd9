// The level-progress component, published at creation and filled at its first frame.
#include "game/Completed/LevelManager.h"

#include "engine/Handle.h"
#include "engine/Process.h"

namespace Completed {
namespace {

struct LevelManagerStatics {
  engine::Handle<LevelManager> instance;
};

}  // namespace

LevelManager* LevelManager::Instance() {
  return engine::Process::Current().State<LevelManagerStatics>().instance.Get();
}

void LevelManager::Awake() {
  engine::Process::Current().State<LevelManagerStatics>().instance = this;
}

void LevelManager::Start() {
  levels_ = {Level(0.12F), Level(0.126F)};
}

int LevelManager::getScoreToComplete(int) const {
  return 0;
}

void LevelManager::SetCurrentLevelNumber(int number) {
  prevLevelNumber_ = currentLevelNumber_;
  currentLevelNumber_ = number;
}

}  // namespace Completed
