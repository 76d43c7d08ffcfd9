// The flying letter's template and its flights.
#include "Crossword/AnimatedLetter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "lang/Utf.h"

// Moves a letter to a target rectangle while blending its colour. Two clips drive the weights of
// RectConstraint and ColorConstraint, so callers set the target and colour first and then start
// the clips through AnimateAll or one of the more specific methods. The template adds the
// components that Awake looks up, and Awake leaves the letter inactive. Hide ends its life with a
// fade, then switches it off or destroys it.
void AnimatedLetter::RegisterTemplate() {
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSize({80, 100});
    auto& text = root.AddComponent<engine::Text>();
    text.SetFontSize(84);
    text.SetBold(true);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    root.AddComponent<ColorConstraint>();
    root.AddComponent<RectConstraint>();
    root.AddComponent<ConstraintClips>();
    root.AddComponent<CanvasPrioritizer>();
    root.AddComponent<AnimatedLetter>();
  });
}

void AnimatedLetter::Awake() {
  _rect = &engine::RectTransform::Of(gameObject());
  _letterText = GetComponent<engine::Text>();
  _colorConstraint = GetComponent<ColorConstraint>();
  _transformConstraint = GetComponent<RectConstraint>();
  _prioritizer = GetComponent<CanvasPrioritizer>();
  _animator = GetComponent<ConstraintClips>();
  // A letter grows or shrinks to its place as it flies, whoever started the flight.
  if (RectConstraint* constraint = _transformConstraint.Get()) {
    constraint->SetConstraintSettings(false, true, true);
  }
  if (ConstraintClips* clips = _animator.Get()) {
    // The clips capture handles of their own and test them at each step, so a clip that outlives a
    // constraint does nothing.
    engine::Handle<RectConstraint> rect = _transformConstraint;
    engine::Handle<ColorConstraint> colour = _colorConstraint;
    clips->AddClip("animate", "ConstraintAnimation", kFlightLength, [rect](float w) {
      if (rect) {
        rect->Weight = w;
      }
    });
    clips->AddClip("color", "Color", kColorLength, [colour](float w) {
      if (colour) {
        colour->Weight = w;
      }
    });
    // Read only after the clip has been added, since Animate times its waits by this length.
    _animationLength = clips->ClipLength("ConstraintAnimation");
  }
  gameObject().SetActive(false);
}

void AnimatedLetter::SetLetter(char16_t c) {
  _letterText->SetText(lang::Utf::ToUtf8(std::u16string(1, c)));
}

char16_t AnimatedLetter::GetLetter() const {
  const std::u16string text = lang::Utf::ToUtf16(_letterText->GetText());
  // Gives 0 for a letter without text, as after Reset.
  return text.empty() ? 0 : text.front();
}

void AnimatedLetter::SetColorConstraint(engine::Color colour) {
  _colorConstraint->SetColor(colour);
}

void AnimatedLetter::SetRectConstraint(engine::RectTransform* target) {
  _transformConstraint->SetTransform(target, true);
}

void AnimatedLetter::AnimateAll(bool prioritize, bool destroyAfter, bool enableShadow) {
  (void)enableShadow;  // the shadow clip has no picture in this look
  StartCoroutine(Animate(prioritize, destroyAfter));
}

engine::Routine AnimatedLetter::Animate(bool prioritize, bool destroyAfter) {
  if (prioritize) {
    _prioritizer->PrioritizeCanvasSorting(6);
  }
  _animator->SetTrigger("animate");
  _animator->SetTrigger("color");
  if (prioritize) {
    engine::Handle<AnimatedLetter> self = this;
    // Sorting goes back 0.07 s after the flight's length, so the letter stays in front until it
    // has landed. The handle covers a letter destroyed before then.
    Invoke("ResetCanvasSorting", _animationLength + 0.07, [self] {
      if (self) {
        self->ResetCanvasSorting();
      }
    });
  }
  if (destroyAfter) {
    co_await engine::WaitForSeconds(0.001);
    // Rounded to whole milliseconds: 0.33349 s waits 0.333 s.
    co_await engine::WaitForSeconds(std::round(_animationLength * 1000) / 1000);
    // The letter is not destroyed at once: Hide adds its fade and a further short wait when the
    // letter is still active.
    Hide(true);
  }
}

void AnimatedLetter::SetPosition(engine::Vector2 p) {
  _rect->SetAnchoredPosition(p);
}

float AnimatedLetter::GetWidth() {
  // Measuring has a side effect: an inactive letter is switched on and stays on.
  if (!gameObject().ActiveSelf()) {
    gameObject().SetActive(true);
  }
  // The size is scaled by the letter's own scale only: 80 wide at scale 0.5 gives 40.
  return _rect->Size().x * _rect->LocalScale().x;
}

void AnimatedLetter::Reset() {
  _letterText->SetText("");
  _colorConstraint->SetBoth({0, 0, 0, 0}, {0, 0, 0, 0});
  gameObject().SetActive(false);
}

void AnimatedLetter::Hide(bool destroy) {
  // A letter that is not on screen has no fade to show, so it is dealt with at once. Switching it
  // off still matters when only a parent is inactive, as it would otherwise reappear with that
  // parent.
  if (!gameObject().ActiveInHierarchy()) {
    if (destroy) {
      engine::Destroy(gameObject());
    } else {
      gameObject().SetActive(false);
    }
    return;
  }
  StartCoroutine(HideRoutine(destroy));
}

engine::Routine AnimatedLetter::HideRoutine(bool destroy) {
  _colorConstraint->SetColor({0, 0, 0, 0});
  _animator->SetTrigger("color");
  // The fade's rest, and at least a frame.
  co_await engine::NextFrame();
  // Asked for after the frame above, so the wait covers just what is left of the fade.
  co_await engine::WaitForSeconds(_animator->Remaining("color"));
  if (!destroy) {
    gameObject().SetActive(false);
    co_return;
  }
  co_await engine::WaitForSeconds(0.07);
  engine::Destroy(gameObject());
}

void AnimatedLetter::AnimateLetterHint(engine::RectTransform* target) {
  _transformConstraint->SetConstraintSettings(false, true, true);
  _transformConstraint->SetTransform(target, true);
  // Start and target come from the same rectangle. A null target skips the start position, but the
  // clips still run.
  if (target != nullptr) {
    _transformConstraint->SetStartPosition(*target);
  }
  AnimateAll(false, false, false);
}

void AnimatedLetter::ForceLetterProcess(engine::RectTransform* target, engine::Color colour) {
  // Both colours are set alike and the colour clip is not triggered, so only the movement is
  // animated.
  _colorConstraint->SetBoth(colour, colour);
  _transformConstraint->SetConstraintSettings(false, true, true);
  _transformConstraint->ForceSetTransform(target);
  _animator->SetTrigger("animate");
}

// Leaves the rectangle constraint alone, so the letter changes colour where it is.
void AnimatedLetter::StartColorOnlyAnimation(engine::Color colour) {
  _colorConstraint->SetColor(colour);
  _animator->SetTrigger("color");
}

void AnimatedLetter::ForceSetColor(engine::Color colour) {
  _colorConstraint->SetBoth(colour, colour);
}

void AnimatedLetter::ResetCanvasSorting() {
  _prioritizer->ResetCanvasSortingToDefault();
}
