// A flying letter of the circle game: shows one character, flies and grows into a crossword cell or toward
// the collector under its rectangle constraint, and blends its colour under its colour constraint.
#pragma once

#include <string_view>

#include "Crossword/ColorConstraint.h"
#include "Crossword/ConstraintClips.h"
#include "Crossword/RectConstraint.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "shell/CanvasPrioritizer.h"

class AnimatedLetter : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "AnimatedLetter";
  // The letter's flight, "ConstraintAnimation", and its colour change.
  static constexpr float kFlightLength = 0.35F;
  static constexpr float kColorLength = 0.25F;

  // Registers the template the word entry's pool creates letters from.
  static void RegisterTemplate();

  void SetLetter(char16_t c);
  // The first character; 0 when blank.
  char16_t GetLetter() const;
  void SetColorConstraint(engine::Color colour);
  void SetRectConstraint(engine::RectTransform* target);
  // Starts the flight (not awaited); prioritize lifts the letter over the veil for the flight, destroyAfter
  // destroys it once landed.
  void AnimateAll(bool prioritize, bool destroyAfter, bool enableShadow);
  void SetPosition(engine::Vector2 p);
  // Shows a hidden letter first.
  float GetWidth();
  // Blank, transparent and hidden.
  void Reset();
  // Fades out, then hides or (destroy) destroys the letter.
  void Hide(bool destroy);
  void AnimateLetterHint(engine::RectTransform* target);
  // Puts the letter into the cell at once in `colour` (a rebuilt saved level).
  void ForceLetterProcess(engine::RectTransform* target, engine::Color colour);
  void StartColorOnlyAnimation(engine::Color colour);
  void ForceSetColor(engine::Color colour);
  void ResetCanvasSorting();
  engine::RectTransform& Rect() const { return *_rect; }

 protected:
  void Awake() override;

 private:
  engine::Routine Animate(bool prioritize, bool destroyAfter);
  engine::Routine HideRoutine(bool destroy);

  engine::Handle<ConstraintClips> _animator;
  engine::Handle<RectConstraint> _transformConstraint;
  engine::Handle<ColorConstraint> _colorConstraint;
  engine::Handle<engine::RectTransform> _rect;
  engine::Handle<engine::Text> _letterText;
  engine::Handle<CanvasPrioritizer> _prioritizer;
  float _animationLength = 0;
};
