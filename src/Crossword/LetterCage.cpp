// The cell view's template and its paint.
#include "Crossword/LetterCage.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"

namespace {

// The inner element covers the cell at a quarter of its scale, so a letter at unit scale in it fills about
// two thirds of the cell whatever the cell's size.
constexpr float kElementScale = 0.26F;

}  // namespace

// Awake looks up the children by index, so Paint has to be created before Element. A second call
// returns at once because the template name is already registered.
void LetterCage::RegisterTemplate() {
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSize({30, 30});
    engine::Image& paint = engine::Widgets::CreateImage(root, "Paint", "tile", kClearColor);
    paint.rectTransform().Stretch(1, 1, 1, 1);
    paint.SetRaycastTarget(true);
    paint.gameObject().AddComponent<ColorConstraint>();
    engine::RectTransform& element = engine::Widgets::CreateElement(root, "Element");
    // The size is divided by the same scale that is applied next: 30 / 0.26 is about 115.4 units,
    // which scales back to 30, the cell's own side.
    element.SetSize({30 / kElementScale, 30 / kElementScale});
    element.SetLocalScale(kElementScale);
    root.AddComponent<CanvasPrioritizer>();
    root.AddComponent<ConstraintClips>();
    root.AddComponent<LetterCage>();
  });
}

void LetterCage::Awake() {
  _prioritizer = GetComponent<CanvasPrioritizer>();
  _animator = GetComponent<ConstraintClips>();
  // The template's two children: the paint layer, then the inner element.
  if (engine::GameObject* paint = gameObject().Child(0)) {
    _colorConstraint = paint->GetComponent<ColorConstraint>();
  }
  if (engine::GameObject* element = gameObject().Child(1)) {
    _elementRect = &engine::RectTransform::Of(*element);
  }
  if (ConstraintClips* clips = _animator.Get()) {
    // The clip callbacks capture handles and test them on each call, so a clip that runs after its
    // target is destroyed does nothing.
    engine::Handle<ColorConstraint> colour = _colorConstraint;
    clips->AddClip("paint", "paint", kPaintLength, [colour](float w) {
      if (colour) {
        colour->Weight = w;
      }
    });
    engine::Handle<engine::RectTransform> element = _elementRect;
    clips->AddClip("alreadysubmited", "alreadysubmited", kNudgeLength, [element](float w) {
      if (element) {
        // The sine is 0 at both ends and 1 halfway, so the scale swells from 0.26 to 0.325 at w =
        // 0.5 and comes back to 0.26.
        element->SetLocalScale(kElementScale * (1 + 0.25F * std::sin(std::numbers::pi_v<float> * w)));
      }
    });
  }
}

// Has to run before the record accessors, which dereference the record without a null check.
// Rect() is also empty until this call.
void LetterCage::SetLetterCageData(std::shared_ptr<LetterOnBoard> record) {
  _letterOnBoard = std::move(record);
  _rect = &engine::RectTransform::Of(gameObject());
}

void LetterCage::SetConstraintColor(engine::Color colour) {
  if (ColorConstraint* constraint = _colorConstraint.Get()) {
    constraint->SetColor(colour);
    constraint->ResetConstraint();
  }
}

void LetterCage::Paint() {
  if (ConstraintClips* clips = _animator.Get()) {
    clips->SetTrigger("paint");
  }
}

void LetterCage::AlreadySubmitedLetterAnimation() {
  if (ConstraintClips* clips = _animator.Get()) {
    clips->SetTrigger("alreadysubmited");
  }
}

// Reads the image beside the constraint, so a blend in progress gives its current colour. A
// missing constraint or image gives a default Color.
engine::Color LetterCage::PaintColor() const {
  const ColorConstraint* constraint = _colorConstraint.Get();
  if (constraint == nullptr) {
    return {};
  }
  const auto* image = constraint->GetComponent<engine::Image>();
  return image != nullptr ? image->Color() : engine::Color{};
}
