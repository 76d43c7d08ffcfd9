// One letter slot of the letter circle: the letter, the light under it while chosen, the ray that joins it to
// the next chosen letter, and the slot's shuffle turn.
#pragma once

#include "Crossword/ConstraintClips.h"
#include "Crossword/RectConstraint.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

// The ray of a chosen letter: rotated toward and stretched to the next letter or the finger.
struct LettersRay {
  engine::Handle<engine::RectTransform> ray;
  engine::Handle<engine::GameObject> gO;
  engine::Handle<engine::Image> _image;

  void SetColor(engine::Color colour);
};

class CircleLetter : public engine::Component {
 public:
  // The shuffle's turn, "shuffle".
  static constexpr float kShuffleLength = 0.4F;

  struct Parts {
    engine::Text* letterText = nullptr;
    engine::Image* underLight = nullptr;
    engine::Image* raycaster = nullptr;
    RectConstraint* constraint = nullptr;
    ConstraintClips* animator = nullptr;
    engine::RectTransform* ray = nullptr;
  };
  // The scene's pieces of the slot.
  void Setup(const Parts& parts);

  // Takes the theme colour for its light and ray; the text shows the letter upper-cased.
  void SetLetter(char16_t c);
  void SwitchActivation(bool flag);
  // The holder's side and the light's (3 % larger).
  void SetSize(engine::Vector2 size);
  void AnimateShuffle(float rotation);
  void SwitchRaycasterActivity(bool flag);
  bool RaycasterActive() const;

  // The letter as the level gives it (case unchanged).
  char16_t Letter = 0;
  LettersRay ray;
  engine::RectTransform& Transform() const { return *_transform; }
  // The slot whose turn the shuffle animates.
  engine::RectTransform* Slot() const;
  bool UnderLightShown() const;
  engine::Color TextColor() const;

 protected:
  void Awake() override;
  void Start() override { SwitchActivation(false); }
  // Keeps the letter upright however its slot is turned.
  void LateUpdate() override;

 private:
  engine::Handle<engine::Text> _letterText;
  engine::Handle<engine::GameObject> _underLight;
  engine::Handle<engine::RectTransform> _transform;
  engine::Handle<ConstraintClips> _animator;
  engine::Handle<RectConstraint> _constraint;
  engine::Handle<engine::RectTransform> _underLightTransform;
  engine::Handle<engine::Image> _underLightImage;
  engine::Handle<engine::Image> _raycaster;
};
