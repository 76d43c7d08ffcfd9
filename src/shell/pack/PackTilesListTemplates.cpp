// The two tile templates of the pack list, built in code: a regular pack and a time-challenge pack, alike
// but for their accent colour.
#include <memory>

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/AspectRatioFitter.h"
#include "engine/CanvasGroup.h"
#include "engine/Localization.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"
#include "shell/pack/PackTilesList.h"

namespace {

namespace pal = engine::palette;

// Width over height of a tile; the list's width sets the height.
constexpr float kTileAspect = 3.4F;

std::shared_ptr<const engine::AnimatorController> PlayButtonController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto pulse = std::make_shared<engine::AnimationClip>("Pulse", 1.0F, true);
    pulse->Curve(engine::AnimationCurve({{0, 1}, {0.5F, 1.12F}, {1, 1}}),
                 [](engine::GameObject& animated, float value) {
                   engine::RectTransform::Of(animated).SetLocalScale(value);
                 });
    auto made = std::make_shared<engine::AnimatorController>("Pack tile play button");
    made->AddState("Idle", 0.0F);
    made->AddState("Pulse", pulse);
    return made;
  }();
  return controller;
}

engine::Button& RoundButton(engine::GameObject& parent, const char* name, std::string label,
                            engine::Color color, engine::Vector2 position, float size) {
  engine::Button& button = engine::Widgets::CreateButton(
      parent, name, std::move(label),
      {.sprite = "circle", .color = color, .label = {.fontSize = size * 0.45F}});
  engine::RectTransform::Of(button.gameObject()).Place({1, 0.5F}, position, {size, size});
  return button;
}

void BuildTile(engine::GameObject& root, engine::Color accent) {
  engine::RectTransform& rect = engine::RectTransform::Of(root);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5F, 0});
  rect.SetSizeDelta({0, 1080 / kTileAspect});
  auto& fitter = root.AddComponent<engine::AspectRatioFitter>();
  fitter.SetMode(engine::AspectMode::WidthControlsHeight);
  fitter.SetAspectRatio(kTileAspect);
  auto& group = root.AddComponent<engine::CanvasGroup>();
  auto& tile = root.AddComponent<PackTile>();

  engine::RectTransform& container = engine::Widgets::CreateElement(root, "Container");
  container.Stretch(48, 0, 48, 0);
  engine::GameObject& visuals = container.gameObject();
  engine::Widgets::CreatePanel(visuals, "Panel", pal::kChip).rectTransform().Stretch();

  engine::Image& badge = engine::Widgets::CreateImage(visuals, "Number badge", "circle", accent);
  badge.rectTransform().Place({0, 0.5F}, {120, 0}, {160, 160});
  engine::Text& number = engine::Widgets::CreateText(badge.gameObject(), "Number", "", {.fontSize = 72});
  number.rectTransform().Stretch();

  engine::Text& title = engine::Widgets::CreateText(
      visuals, "Title", engine::Localization::Translate("pack tile title"),
      {.fontSize = 50, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  title.rectTransform().Place({0, 1}, {440, -70}, {400, 70});
  engine::Text& description = engine::Widgets::CreateText(
      visuals, "Description", engine::Localization::Translate("pack tile description"),
      {.fontSize = 34,
       .color = pal::kTextLight,
       .bold = false,
       .alignment = engine::TextAnchor::MiddleLeft,
       .wrap = false});
  description.rectTransform().Place({0, 1}, {440, -125}, {400, 50});
  engine::Text& progressText = engine::Widgets::CreateText(visuals, "Progress", "",
                                                           {.fontSize = 34,
                                                            .color = pal::kTextLight,
                                                            .bold = false,
                                                            .alignment = engine::TextAnchor::MiddleLeft,
                                                            .wrap = false});
  progressText.rectTransform().Place({0, 0}, {440, 115}, {400, 50});
  engine::Image& track = engine::Widgets::CreatePanel(visuals, "Progress track", pal::kCounter, "pill");
  track.rectTransform().Place({0, 0}, {440, 60}, {400, 36});
  track.SetBorderScale(0.35F);
  engine::Image& bar = engine::Widgets::CreatePanel(track.gameObject(), "Progress bar", accent, "pill");
  bar.rectTransform().Stretch();
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillAmount(0);

  engine::Button& play = RoundButton(visuals, "Play", "▶", pal::kGreen, {-110, 0}, 150);
  play.gameObject().AddComponent<engine::Animator>().SetController(PlayButtonController());
  play.OnClick().Subscribe(tile, [&tile] { tile.OnPlayClick(); });

  engine::GameObject& locked = engine::Widgets::CreateElement(visuals, "Locked").gameObject();
  engine::RectTransform::Of(locked).Stretch();
  engine::Image& lockBack =
      engine::Widgets::CreateImage(locked, "Lock back", "circle", pal::kBackgroundBottom);
  lockBack.rectTransform().Place({1, 0.5F}, {-110, 0}, {150, 150});
  lockBack.SetRaycastTarget(false);
  engine::Image& lock = engine::Widgets::CreateImage(locked, "Lock", "lock");
  lock.rectTransform().Place({1, 0.5F}, {-110, 0}, {90, 90});
  lock.SetRaycastTarget(false);

  engine::GameObject& unlocked = engine::Widgets::CreateElement(visuals, "Unlocked").gameObject();
  engine::RectTransform::Of(unlocked).Stretch();
  RoundButton(unlocked, "Reset", "↺", pal::kHeaderChip, {-260, 0}, 100).OnClick().Subscribe(tile, [&tile] {
    tile.OnResetClick();
  });

  engine::GameObject& completed = engine::Widgets::CreateElement(visuals, "Completed").gameObject();
  engine::RectTransform::Of(completed).Stretch();
  engine::Image& star = engine::Widgets::CreateImage(completed, "Star", "star");
  star.rectTransform().Place({0, 0.5F}, {185, 55}, {70, 70});
  star.SetRaycastTarget(false);
  RoundButton(completed, "Reset", "↺", pal::kHeaderChip, {-260, 0}, 100).OnClick().Subscribe(tile, [&tile] {
    tile.OnResetClick();
  });
  RoundButton(completed, "Share", "↗", pal::kHeaderChip, {-380, 0}, 100).OnClick().Subscribe(tile, [&tile] {
    tile.OnShareClick();
  });

  tile.Setup({.container = &container,
              .canvasGroup = &group,
              .number = &number,
              .title = &title,
              .description = &description,
              .progressText = &progressText,
              .progressor = &bar,
              .lockedUIObjectsContainer = &locked,
              .unlockedUIObjectsContainer = &unlocked,
              .completedUIObjectsContainer = &completed,
              .playButton = &play.gameObject()});
}

}  // namespace

void PackTilesList::RegisterTemplates() {
  if (!engine::Templates::Contains(kDefaultPackTile)) {
    engine::Templates::Register(std::string(kDefaultPackTile),
                                [](engine::GameObject& root) { BuildTile(root, pal::kBlue); });
  }
  if (!engine::Templates::Contains(kTimedPackTile)) {
    engine::Templates::Register(std::string(kTimedPackTile),
                                [](engine::GameObject& root) { BuildTile(root, pal::kOrange); });
  }
}
