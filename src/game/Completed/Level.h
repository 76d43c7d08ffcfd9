// A level's score targets: the share of the score that completes it and a coin bonus never set.
#pragma once

namespace Completed {

class Level {
 public:
  explicit Level(float targetScorePercent) : mTargetScorePercent(targetScorePercent) {}
  float getTargetScorePercent() const { return mTargetScorePercent; }
  int getBonusScorePercentCoins() const { return mBonusScorePercentCoins; }

 private:
  float mTargetScorePercent;
  int mBonusScorePercentCoins = 0;
};

}  // namespace Completed
