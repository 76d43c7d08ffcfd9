// The first-level word tutorial: names a word to find, draws rays between the circle letters that spell it
// and loops a finger sliding from letter to letter.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Crossword/ConstraintClips.h"
#include "Crossword/LetterCage.h"
#include "Crossword/RectConstraint.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "shell/CanvasPrioritizer.h"

class IngameTutorial : public engine::Component {
 public:
  // The clips: "Show", "ShowFinger", "HideFinger", "AnimateConstraintTutorial".
  static constexpr float kShowLength = 0.3F;
  static constexpr float kShowFingerLength = 0.25F;
  static constexpr float kHideFingerLength = 0.25F;
  static constexpr float kAnimateConstraintLength = 0.5F;

  struct Parts {
    ConstraintClips* animator = nullptr;
    RectConstraint* fingerConstraint = nullptr;
    engine::RectTransform* tutorialParent = nullptr;
    CanvasPrioritizer* circlePrioritizer = nullptr;
    engine::Text* tutorialText = nullptr;
  };
  void Setup(const Parts& parts);

  void StartAnimationDelayed(std::vector<engine::RectTransform*> lettersChain,
                             std::pair<std::string, std::vector<LetterCage*>> word, int wordIndex,
                             float delay);
  void StartAnimation();
  void Hide();

  bool IsPlaying() const { return _isPlaying; }
  float AnimationCircleTime() const { return _animationCircleTime; }
  // The rays made so far, shown or hidden.
  std::vector<engine::RectTransform*> Rays() const;

 protected:
  // The letters move under the rays when the circle is shuffled: the rays follow them.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine FingerLoop();
  void DrawRay(engine::RectTransform& ray, std::size_t i);
  void SetCellsLifted(bool lifted);

  engine::Handle<ConstraintClips> _animator;
  std::vector<engine::Handle<engine::RectTransform>> _lettersChain;
  engine::Handle<RectConstraint> _fingerConstraint;
  engine::Handle<engine::RectTransform> _tutorialParent;
  std::vector<engine::Handle<engine::RectTransform>> _rays;
  engine::Handle<CanvasPrioritizer> _circlePrioritizer;
  engine::Handle<engine::Text> _tutorialText;
  bool _isPlaying = false;
  std::vector<engine::Handle<LetterCage>> _wordLetters;
  std::string _word;
  int _wordIndex = 0;
  float _animationCircleTime = 0;
  float _showLength = 0;
  float _showFingerAnimationLength = 0;
  float _aimateConstraintLength = 0;
  bool _lifted = false;
  engine::Coroutine _finger;
};
