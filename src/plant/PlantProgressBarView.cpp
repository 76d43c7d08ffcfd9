// The experience bar's layout and drawing.
#include "plant/PlantProgressBarView.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/Widgets.h"
#include "lang/Format.h"

namespace plant {
namespace pal = engine::palette;

// Builds an experience bar and draws a plant's state on it. Create stacks two backgrounds and two
// texts, one of each for unlocked plants and one for locked ones, and sets the two fill colours.
// Init chooses between them and sets the fill, colour, arrow and wording; it stores none of its
// arguments, so it has to be called again when the experience changes.
PlantProgressBarView& PlantProgressBarView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantProgressBarView");
  root.SetSizeDelta({300, 56});
  auto& view = root.gameObject().AddComponent<PlantProgressBarView>();
  view._progressBarColor = pal::kBlue;
  view._progressBarUpgradeColor = pal::kGreen;
  view._progressBarBackgroundImage =
      engine::Widgets::CreatePanel(root.gameObject(), "Background", pal::kCounter, "pill");
  view._progressBarBackgroundImage->rectTransform().Stretch();
  view._progressBarBackgroundLockedImage =
      engine::Widgets::CreatePanel(root.gameObject(), "BackgroundLocked", pal::Rgb(0x3A3550), "pill");
  view._progressBarBackgroundLockedImage->rectTransform().Stretch();
  view._progressBarImage = engine::Widgets::CreateImage(root.gameObject(), "Fill", "pill");
  // The inset of 4 on each side leaves a rim of the background visible around the fill.
  view._progressBarImage->rectTransform().Stretch(4, 4, 4, 4);
  // A filled image is drawn up to its fill amount, so Init can set a fraction and leave the layout
  // alone.
  view._progressBarImage->SetType(engine::ImageType::Filled);
  view._progressBarImage->SetFillMethod(engine::FillMethod::Horizontal);
  view._progressArrowImage = engine::Widgets::CreateImage(root.gameObject(), "Arrow", "back");
  view._progressArrowImage->rectTransform().Place({0, 0.5F}, {28, 0}, {40, 40});
  view._progressArrowImage->rectTransform().SetRotation(-90);
  view._progressBarText = engine::Widgets::CreateText(root.gameObject(), "Text", "", {.fontSize = 32});
  view._progressBarText->rectTransform().Stretch();
  view._progressBarLockedText = engine::Widgets::CreateText(root.gameObject(), "LockedText", "",
                                                            {.fontSize = 32, .color = pal::kTextLight});
  view._progressBarLockedText->rectTransform().Stretch();
  return view;
}

void PlantProgressBarView::Init(float current, float required, bool isUnlocked, bool isProgressMax) {
  std::string text = lang::Format("{0}/{1}", current, required);
  _progressBarBackgroundImage->gameObject().SetActive(isUnlocked);
  _progressBarBackgroundLockedImage->gameObject().SetActive(!isUnlocked);
  // With 30 of 40 the bar is three quarters full in the normal colour and reads the two numbers;
  // with 40 of 40 it takes the upgrade colour, the arrow and the upgrade wording.
  const bool full = current >= required;
  _progressBarImage->SetColor(full ? _progressBarUpgradeColor : _progressBarColor);
  // A requirement of zero or less shows a full bar and avoids a division by zero.
  _progressBarImage->SetFillAmount(required > 0 ? current / required : 1);
  _progressArrowImage->gameObject().SetActive(full);
  if (full) {
    text = engine::Localization::Translate("Plants/plant_upgrade");
  }
  // Checked last, so that the maximum wording replaces both the numbers and the upgrade wording.
  // The colour and the arrow still depend on `full` alone.
  if (isProgressMax) {
    text = engine::Localization::Translate("Plants/plant_upgrade_max");
  }
  _progressBarText->gameObject().SetActive(isUnlocked);
  _progressBarLockedText->gameObject().SetActive(!isUnlocked);
  _progressBarText->SetText(text);
  _progressBarLockedText->SetText(text);
}

}  // namespace plant
