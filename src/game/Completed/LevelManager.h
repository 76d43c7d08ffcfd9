// The level-progress component: two level records and the current level number, which only the input-speed
// statistics read.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/Completed/Level.h"

namespace Completed {

class LevelManager : public engine::Component {
 public:
  // The component made last; nullptr before one is created or once it is gone.
  static LevelManager* Instance();

  const std::vector<Level>& mLevels() const { return levels_; }
  int getScoreToComplete(int index) const;
  int PrevLevelNumber() const { return prevLevelNumber_; }
  int CurrentLevelNumber() const { return currentLevelNumber_; }
  // Keeps the old number as the previous one first.
  void SetCurrentLevelNumber(int number);

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Level> levels_;
  int prevLevelNumber_ = -1;
  int currentLevelNumber_ = 0;
};

}  // namespace Completed
