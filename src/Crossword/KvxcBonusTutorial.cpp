// The hint tutorials' flags, panel fades and close.
#include "Crossword/KvxcBonusTutorial.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "game/GameSound.h"
#include "lang/NumberText.h"
#include "shell/TouchBlocker.h"

namespace {

// Runs the hint tutorial panels: picks one by type, fades it in, and fades it out when the player
// closes it. StartTutorialIfNeeded refuses a type whose flag is stored in the settings, then
// ShowRoutine stores the flag, lifts the panel's targets and hands over to Fade, which also does
// the clearing up on the way out. The chosen index and container are shared by these steps, so a
// start has to come before the close. The close event lives in process state, shared by the
// tutorial objects.
struct BonusTutorialStatics {
  engine::Event<> closed;
  engine::Subscription closedDefault = closed.Subscribe([] {});
};

// The settings key ends in the type's number: type 2 gives "tutorial_shown_2".
std::string Key(int type) {
  return std::string(KvxcBonusTutorial::kShownKeyPrefix) + std::to_string(type);
}

}  // namespace

// The flag skips repeated calls, so OnHided and the end of Fade can both ask for the reset.
void TutorialContainer::SetTargetsHighlighted(bool flag) {
  if (flag == highlighted_) {
    return;
  }
  highlighted_ = flag;
  for (const auto& target : targets) {
    if (CanvasPrioritizer* prioritizer = target.Get()) {
      flag ? prioritizer->PrioritizeCanvasSorting(6) : prioritizer->ResetCanvasSortingToDefault();
    }
  }
}

void TutorialContainer::JuiceText() {
  if (engine::Text* text = _messageTextJuicer.Get()) {
    text->gameObject().SetActive(true);
  }
}

engine::Event<>& KvxcBonusTutorial::OnTutorialClosed() {
  return engine::Process::Current().State<BonusTutorialStatics>().closed;
}

bool KvxcBonusTutorial::WasShown(int type) {
  return engine::Settings::Current().GetInt(Key(type), 0) == 1;
}

void KvxcBonusTutorial::SetShown(int type, bool shown) {
  engine::Settings::Current().SetInt(Key(type), shown ? 1 : 0);
}

void KvxcBonusTutorial::Setup(TutorialContainer* randomLetter, TutorialContainer* specifiedLetter,
                              TutorialContainer* rocketLetter, engine::CanvasGroup* canvasGroup) {
  _randomLetterTutorial = randomLetter;
  _specifiedLetterTutorial = specifiedLetter;
  _rocketLetterTutorial = rocketLetter;
  _canvasGroup = canvasGroup;
}

bool KvxcBonusTutorial::StartTutorialIfNeeded(int type) {
  if (type < 1 || type > 3 || WasShown(type)) {
    return false;
  }
  _chosenTutorialIndex = type;
  _currentActiveTutorial = type == 1   ? _randomLetterTutorial
                           : type == 2 ? _specifiedLetterTutorial
                                       : _rocketLetterTutorial;
  // Fade switches this object off when a panel closes, so it has to be on again before the routine
  // starts.
  gameObject().SetActive(true);
  StartCoroutine(ShowRoutine());
  return true;
}

engine::Routine KvxcBonusTutorial::ShowRoutine() {
  TouchBlocker::RequestDisable(1);
  // Stored before the panel appears, so a tutorial cut short does not come back.
  SetShown(_chosenTutorialIndex, true);
  TutorialContainer* container = _currentActiveTutorial.Get();
  if (container != nullptr) {
    container->SetTargetsHighlighted(true);
  }
  co_await engine::WaitForSeconds(0.3);
  if (container != nullptr) {
    container->gameObject().SetActive(true);
  }
  co_await Fade(true, 0.4F);
  co_await engine::NextFrame();
  AndroidIosFirebaseAnalyticsManager::StartTutorial(_chosenTutorialIndex);
}

// Moves the group's alpha over the given seconds, which must be above zero as they are the
// divisor. Fading in over 0.4, the alpha is 0.25 after 0.1 seconds; fading out over 0.2, it is
// 0.75 after 0.05.
engine::Routine KvxcBonusTutorial::Fade(bool in, float time) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  float elapsed = 0;
  while (elapsed <= time) {
    if (group != nullptr) {
      group->SetAlpha(in ? elapsed / time : 1 - elapsed / time);
    }
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  if (group != nullptr) {
    // Frames seldom land exactly on the end time, so the final alpha is set outright.
    group->SetAlpha(in ? 1.0F : 0.0F);
  }
  TutorialContainer* container = _currentActiveTutorial.Get();
  if (in) {
    if (container != nullptr) {
      // The message is switched on only once the panel is fully visible.
      container->JuiceText();
    }
    co_return;
  }
  Debugging::Console::Log("Alpha of tutorial before close: " +
                          lang::NumberText::ToString(group != nullptr ? group->Alpha() : 0.0F));
  if (container != nullptr) {
    container->gameObject().SetActive(false);
  }
  co_await engine::WaitForSeconds(0.5);
  if (container != nullptr) {
    // The targets stay lifted for half a second after the panel has gone. This object goes off
    // last, since the routine runs on it.
    container->SetTargetsHighlighted(false);
  }
  gameObject().SetActive(false);
}

void KvxcBonusTutorial::OnBackPressed() {
  GameSound::Play(gameObject(), "click");
  // Listeners hear of the close before the fade starts, while the panel is still visible.
  OnTutorialClosed().Invoke();
  SetShown(_chosenTutorialIndex, true);
  StartCoroutine(Fade(false, 0.2F));
  AndroidIosFirebaseAnalyticsManager::EndTutorial(_chosenTutorialIndex);
}

engine::Routine KvxcBonusTutorial::HideTutorial(int hideMilliseconds) {
  SetShown(_chosenTutorialIndex, false);
  co_await engine::WaitForSeconds(hideMilliseconds / 1000.0);
}

// Removes the panel at once, without a fade, and leaves this object on.
void KvxcBonusTutorial::OnHided() {
  if (TutorialContainer* container = _currentActiveTutorial.Get()) {
    container->SetTargetsHighlighted(false);
    container->gameObject().SetActive(false);
  }
}
