// The one-time hint tutorials: a panel that explains the lamp, the key or the rocket the first time the
// player reaches the level at which it opens; each shows at most once per installation.
#pragma once

#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "shell/CanvasPrioritizer.h"

enum class TutorialType { RandomLetter = 1, SpecifiedLetter = 2, RocketLetter = 3 };

// One hint tutorial's panel: the elements it lifts above the veil, and its message's reveal.
class TutorialContainer : public engine::Component {
 public:
  void SetTargetsHighlighted(bool flag);
  void JuiceText();

  std::vector<engine::Handle<CanvasPrioritizer>> targets;
  engine::Handle<engine::Text> _messageTextJuicer;

 private:
  bool highlighted_ = false;
};

class KvxcBonusTutorial : public engine::Component {
 public:
  static constexpr std::string_view kShownKeyPrefix = "tutorial_shown_";

  static engine::Event<>& OnTutorialClosed();
  static bool WasShown(int type);
  static void SetShown(int type, bool shown);

  void Setup(TutorialContainer* randomLetter, TutorialContainer* specifiedLetter,
             TutorialContainer* rocketLetter, engine::CanvasGroup* canvasGroup);
  bool TutorialIsShown() const { return WasShown(_chosenTutorialIndex); }
  // False for a type shown already or outside 1 to 3; otherwise shows its panel.
  bool StartTutorialIfNeeded(int type);
  void OnBackPressed();
  engine::Routine HideTutorial(int hideMilliseconds);
  void OnHided();
  int ChosenTutorialIndex() const { return _chosenTutorialIndex; }

 private:
  engine::Routine ShowRoutine();
  engine::Routine Fade(bool in, float time);

  engine::Handle<TutorialContainer> _randomLetterTutorial;
  engine::Handle<TutorialContainer> _specifiedLetterTutorial;
  engine::Handle<TutorialContainer> _rocketLetterTutorial;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  int _chosenTutorialIndex = 0;
  engine::Handle<TutorialContainer> _currentActiveTutorial;
};
