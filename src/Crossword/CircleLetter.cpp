// The circle letter's looks and its slot's shuffle.
#include "Crossword/CircleLetter.h"

#include "Crossword/GameDialogWords.h"
#include "engine/GameObject.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"

// Shows one letter of the circle with the pieces that belong to it: its light, its ray and its
// slot's turn. Setup hands over the scene's pieces, which are kept in handles and checked on use,
// so a piece that was not given is skipped. SetLetter fills and colours them, SwitchActivation
// shows the chosen state, and AnimateShuffle starts a turn that LateUpdate cancels for the glyph.
// Awake must come before SetSize and LateUpdate, which use the transform unchecked.
void LettersRay::SetColor(engine::Color colour) {
  if (engine::Image* image = _image.Get()) {
    image->SetColor(colour);
  }
}

void CircleLetter::Awake() {
  _transform = &engine::RectTransform::Of(gameObject());
}

void CircleLetter::Setup(const Parts& parts) {
  _letterText = parts.letterText;
  if (parts.underLight != nullptr) {
    _underLight = &parts.underLight->gameObject();
    _underLightImage = parts.underLight;
    _underLightTransform = &parts.underLight->rectTransform();
  }
  _raycaster = parts.raycaster;
  _constraint = parts.constraint;
  _animator = parts.animator;
  if (parts.ray != nullptr) {
    ray.ray = parts.ray;
    ray.gO = &parts.ray->gameObject();
    ray._image = parts.ray->gameObject().GetComponent<engine::Image>();
  }
}

engine::RectTransform* CircleLetter::Slot() const {
  return _constraint ? &engine::RectTransform::Of(_constraint->gameObject()) : nullptr;
}

void CircleLetter::SetLetter(char16_t c) {
  // The theme is read anew in each call, so a changed theme reaches the light and the ray with the
  // next letter set.
  const engine::Color theme = GameDialogWords::CurrentCrosswordTheme();
  if (engine::Image* light = _underLightImage.Get()) {
    light->SetColor(theme);
  }
  ray.SetColor(theme);
  Letter = c;
  if (engine::Text* text = _letterText.Get()) {
    text->SetText(lang::Utf::ToUtf8(std::u16string(1, lang::TextCase::ToUpper(c))));
  }
}

void CircleLetter::SwitchActivation(bool flag) {
  if (engine::GameObject* light = _underLight.Get()) {
    light->SetActive(flag);
  }
  if (engine::Text* text = _letterText.Get()) {
    text->SetColor(flag ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
  }
  // The ray is hidden for both values of the flag, so choosing a letter does not show it by
  // itself.
  if (engine::GameObject* rayObject = ray.gO.Get()) {
    rayObject->SetActive(false);
  }
}

bool CircleLetter::UnderLightShown() const {
  const engine::GameObject* light = _underLight.Get();
  return light != nullptr && light->ActiveSelf();
}

engine::Color CircleLetter::TextColor() const {
  const engine::Text* text = _letterText.Get();
  return text != nullptr ? text->Color() : engine::Color{};
}

void CircleLetter::SetSize(engine::Vector2 size) {
  if (engine::RectTransform* holder = _transform->Parent()) {
    holder->SetSize(size);
  }
  if (engine::RectTransform* light = _underLightTransform.Get()) {
    light->SetSize(size * 1.03F);
  }
}

void CircleLetter::AnimateShuffle(float rotation) {
  // The constraint gets the turn first, because the trigger hands weight 0 to its binding at once.
  if (RectConstraint* constraint = _constraint.Get()) {
    constraint->SetConstraintToShuffle(rotation);
  }
  if (ConstraintClips* clips = _animator.Get()) {
    clips->SetTrigger("shuffle");
  }
}

void CircleLetter::SwitchRaycasterActivity(bool flag) {
  if (engine::Image* raycaster = _raycaster.Get()) {
    raycaster->SetEnabled(flag);
  }
}

bool CircleLetter::RaycasterActive() const {
  const engine::Image* raycaster = _raycaster.Get();
  return raycaster != nullptr && raycaster->Enabled();
}

void CircleLetter::LateUpdate() {
  // The slot is the holder's parent; a slot turned to 30 gives the holder -30.
  if (engine::RectTransform* holder = _transform->Parent()) {
    const engine::RectTransform* slot = holder->Parent();
    holder->SetRotation(slot != nullptr ? -slot->WorldRotation() : 0);
  }
}
