// The word tutorial's text, rays and finger loop.
#include "Crossword/IngameTutorial.h"

#include <cmath>
#include <numbers>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "lang/TextCase.h"

// Shows the player how to spell one word by joining the circle letters with rays, lifting the
// word's cells and the circle in the drawing order, and sliding a finger along the letters again
// and again. StartAnimationDelayed stores the word and its letters and sets a timer;
// StartAnimation then draws the picture and starts the repeating finger pass, while LateUpdate
// keeps the rays on moving letters. Hide undoes the lift and stops the timers. Call it before the
// next word, because the lift is undone through the cells held at that moment.
void IngameTutorial::Setup(const Parts& parts) {
  _animator = parts.animator;
  _fingerConstraint = parts.fingerConstraint;
  _tutorialParent = parts.tutorialParent;
  _circlePrioritizer = parts.circlePrioritizer;
  _tutorialText = parts.tutorialText;
}

// Rays whose object is gone are left out, so an index here need not match the index in _rays.
std::vector<engine::RectTransform*> IngameTutorial::Rays() const {
  std::vector<engine::RectTransform*> rays;
  for (const auto& ray : _rays) {
    if (engine::RectTransform* r = ray.Get()) {
      rays.push_back(r);
    }
  }
  return rays;
}

void IngameTutorial::StartAnimationDelayed(std::vector<engine::RectTransform*> lettersChain,
                                           std::pair<std::string, std::vector<LetterCage*>> word,
                                           int wordIndex, float delay) {
  _lettersChain.clear();
  for (engine::RectTransform* letter : lettersChain) {
    _lettersChain.emplace_back(letter);
  }
  _word = word.first;
  _wordLetters.clear();
  for (LetterCage* cage : word.second) {
    _wordLetters.emplace_back(cage);
  }
  _wordIndex = wordIndex;
  const ConstraintClips* clips = _animator.Get();
  _showFingerAnimationLength = clips != nullptr ? clips->ClipLength("ShowFinger") : 0;
  _aimateConstraintLength = clips != nullptr ? clips->ClipLength("AnimateConstraintTutorial") : 0;
  _showLength = clips != nullptr ? clips->ClipLength("Show") : 0;
  // The finger makes one slide fewer than there are letters. An empty word or chain counts as one
  // letter, so the result is 0 and the unsigned subtraction cannot wrap.
  const float steps =
      static_cast<float>(std::max<std::size_t>(_word.empty() ? 0 : lettersChain.size(), 1) - 1);
  // With clip lengths of 0.25, 0.25 and 0.5, four letters give 0.25 + 0.25 + 0.5 * 3 + 1 = 3
  // seconds. The last second takes in the 0.1 pauses of FingerLoop, five of them here, and leaves
  // a gap before the next pass.
  _animationCircleTime = _showFingerAnimationLength +
                         (clips != nullptr ? clips->ClipLength("HideFinger") : 0) +
                         _aimateConstraintLength * steps + 1;
  // Drops a start still waiting from an earlier call, so that the newest word starts once.
  CancelInvoke("StartAnimation");
  Invoke("StartAnimation", delay, [this] { StartAnimation(); });
}

// Lifts or restores the circle and the word's cells together. The flag makes a repeated call do
// nothing, so Hide can run before a tutorial has started without touching the sorting.
void IngameTutorial::SetCellsLifted(bool lifted) {
  if (lifted == _lifted) {
    return;
  }
  _lifted = lifted;
  if (CanvasPrioritizer* circle = _circlePrioritizer.Get()) {
    lifted ? circle->PrioritizeCanvasSorting(6) : circle->ResetCanvasSortingToDefault();
  }
  for (const auto& cell : _wordLetters) {
    if (LetterCage* cage = cell.Get(); cage != nullptr && cage->Prioritizer() != nullptr) {
      lifted ? cage->Prioritizer()->PrioritizeCanvasSorting(6)
             : cage->Prioritizer()->ResetCanvasSortingToDefault();
    }
  }
}

void IngameTutorial::StartAnimation() {
  if (engine::Text* text = _tutorialText.Get()) {
    text->SetText(
        engine::Localization::Format(_wordIndex == 0 ? "first_word_tutorial" : "second_word_tutorial",
                                     "<color=#FF00B8>", lang::TextCase::ToUpper(_word)));
  }
  SetCellsLifted(true);
  const std::size_t cells = _wordLetters.size();
  // Ray i joins letter i to letter i + 1, so four cells need rays 0 to 2. Rays are made on first
  // need and kept for later words.
  for (std::size_t i = 0; i + 1 < cells && i + 1 < _lettersChain.size(); ++i) {
    if (i >= _rays.size()) {
      engine::RectTransform* parent = _tutorialParent.Get();
      if (parent == nullptr) {
        break;
      }
      engine::Image& ray = engine::Widgets::CreatePanel(parent->gameObject(), "Tutorial ray",
                                                        engine::palette::Rgb(0xFF00B8, 0.8F), "pill");
      // The ray lies over the circle letters and must not take the touches meant for them.
      ray.SetRaycastTarget(false);
      // With the pivot at the middle of the left edge, the ray starts at its first letter and
      // grows towards the second as DrawRay sets its width.
      ray.rectTransform().SetPivot({0, 0.5F});
      ray.rectTransform().SetSize({0, 36});
      _rays.emplace_back(&ray.rectTransform());
    }
    if (engine::RectTransform* ray = _rays[i].Get()) {
      ray->gameObject().SetActive(true);
      DrawRay(*ray, i);
    }
  }
  // Hides rays left over from a longer word: after four cells, a word of three keeps rays 0 and 1
  // and hides ray 2. With no cells it hides them from 0, as cells - 1 would wrap.
  for (std::size_t i = cells == 0 ? 0 : cells - 1; i < _rays.size(); ++i) {
    if (engine::RectTransform* ray = _rays[i].Get()) {
      ray->gameObject().SetActive(false);
    }
  }
  if (ConstraintClips* clips = _animator.Get()) {
    clips->SetBool("hided", false);
  }
  _isPlaying = true;
  CancelInvoke("FingerLoop");
  InvokeRepeating("FingerLoop", _showLength + 0.3, _animationCircleTime, [this] {
    // Ends a pass that is still running, so that two passes never move the same finger.
    StopCoroutine(_finger);
    _finger = StartCoroutine(FingerLoop());
  });
  AndroidIosFirebaseAnalyticsManager::StartGameTutorial(_wordIndex);
}

void IngameTutorial::LateUpdate() {
  if (!_isPlaying) {
    return;
  }
  // The chain can be shorter than the kept rays, and DrawRay reads letter i + 1, hence the second
  // bound.
  for (std::size_t i = 0; i < _rays.size() && i + 1 < _lettersChain.size(); ++i) {
    if (engine::RectTransform* ray = _rays[i].Get(); ray != nullptr && ray->gameObject().ActiveSelf()) {
      DrawRay(*ray, i);
    }
  }
}

// Lays the ray between two letters in the parent's local space. If the parent, a letter or a
// conversion fails, the ray keeps its last place.
void IngameTutorial::DrawRay(engine::RectTransform& ray, std::size_t i) {
  engine::RectTransform* parent = _tutorialParent.Get();
  engine::RectTransform* first = _lettersChain[i].Get();
  engine::RectTransform* second = _lettersChain[i + 1].Get();
  engine::Vector2 a;
  engine::Vector2 b;
  if (parent == nullptr || first == nullptr || second == nullptr ||
      !parent->TryScreenPointToLocalPoint(first->Position(), a) ||
      !parent->TryScreenPointToLocalPoint(second->Position(), b)) {
    return;
  }
  // Gives the offset from the letter's pivot to its centre, measured by the size of its holder. A
  // pivot of (0.5, 0) in a holder 100 high at scale 1 gives (0, 50). The x scale serves both axes,
  // so the holder must be scaled evenly.
  const auto toCentre = [](const engine::RectTransform& letter) {
    const engine::RectTransform* holder = letter.Parent();
    if (holder == nullptr) {
      return engine::Vector2{};
    }
    const engine::Vector2 shift = engine::Vector2{0.5F, 0.5F} - letter.Pivot();
    return engine::Vector2{holder->Size().x * holder->LocalScale().x * shift.x,
                           holder->Size().y * holder->LocalScale().x * shift.y};
  };
  a += toCentre(*first);
  b += toCentre(*second);
  // Anchored and local positions differ by an offset that depends on the anchors. Adding that
  // offset to the local point gives the matching anchored position.
  ray.SetAnchoredPosition(ray.AnchoredPosition() - ray.LocalPosition() + a);
  // The angle runs from the first letter to the second, in degrees: from (0, 0) to (100, 100) it
  // is 45, and the width set next is about 141.
  ray.SetRotation(std::atan2(b.y - a.y, b.x - a.x) * 180.0F / std::numbers::pi_v<float>);
  ray.SetSizeDelta({(a - b).Length(), ray.SizeDelta().y});
}

engine::Routine IngameTutorial::FingerLoop() {
  RectConstraint* finger = _fingerConstraint.Get();
  ConstraintClips* clips = _animator.Get();
  if (finger == nullptr || clips == nullptr || _lettersChain.empty() || !_lettersChain.front()) {
    co_return;
  }
  finger->Weight = 0;
  finger->SetConstraintSettings(false, false, true);
  finger->SetTransform(_lettersChain.front().Get(), false);
  // The finger is put on the first letter before it is shown, so it does not appear where the last
  // pass ended.
  finger->SetStartPosition(*_lettersChain.front());
  co_await engine::WaitForSeconds(0.1);
  clips->SetBool("showfinger", true);
  co_await engine::WaitForSeconds(_showFingerAnimationLength + 0.1);
  for (std::size_t i = 1; i < _lettersChain.size(); ++i) {
    if (engine::RectTransform* letter = _lettersChain[i].Get()) {
      finger->SetTransform(letter, false);
      clips->SetTrigger("animate");
    }
    // The wait also runs for a letter that is gone, which keeps the pass as long as
    // _animationCircleTime assumes.
    co_await engine::WaitForSeconds(_aimateConstraintLength + 0.1);
  }
  clips->SetBool("showfinger", false);
}

void IngameTutorial::Hide() {
  // A start still waiting must go too, or the tutorial would appear after it was hidden.
  CancelInvoke("StartAnimation");
  CancelInvoke("FingerLoop");
  StopCoroutine(_finger);
  _isPlaying = false;
  if (ConstraintClips* clips = _animator.Get()) {
    clips->SetBool("hided", true);
    clips->SetBool("showfinger", false);
  }
  SetCellsLifted(false);
}

// Stops the timers and the finger but leaves the animator flags and the lift as they are; Hide
// resets those.
void IngameTutorial::OnDisable() {
  _isPlaying = false;
  StopCoroutine(_finger);
  CancelInvoke("StartAnimation");
  CancelInvoke("FingerLoop");
}
