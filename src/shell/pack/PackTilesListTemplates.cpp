// The two tile templates of the pack list, built in code: a regular pack and a time-challenge pack, alike
// but for their accent colour.
#include <memory>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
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

// Built on first use and shared by the play buttons of both templates. PackTile starts and stops
// the animation by the state names "Pulse" and "Idle", so they must stay the same in both places.
std::shared_ptr<const engine::AnimatorController> PlayButtonController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto pulse = std::make_shared<engine::AnimationClip>("Pulse", 1.0F, true);
    // The curve begins and ends at 1, so one pulse runs into the next without a jump; the peak of
    // 1.12 is halfway.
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

// Tiles are opaque, so that a tile sinking behind the one above it near the bottom edge does not show
// through it.
constexpr engine::Color kInk = pal::kLetter;
constexpr engine::Color kSoftInk = pal::Rgb(0x3A3550, 0.6F);
constexpr engine::Color kChipOnTile = pal::Rgb(0x3A3550, 0.1F);

// Anchored to the middle of the parent's right edge, so a negative x moves the button inwards and
// it keeps its distance from that edge at any tile width. The label scales with the button: size
// 140 gives a font of 63.
engine::Button& RoundButton(engine::GameObject& parent, const char* name, std::string label,
                            engine::Color color, engine::Color labelColor, engine::Vector2 position,
                            float size) {
  engine::Button& button = engine::Widgets::CreateButton(
      parent, name, std::move(label),
      {.sprite = "circle", .color = color, .label = {.fontSize = size * 0.45F, .color = labelColor}});
  engine::RectTransform::Of(button.gameObject()).Place({1, 0.5F}, position, {size, size});
  return button;
}

// The texts run from right of the number badge to left of the leftmost button a tile shows (a completed
// pack's share button), whatever the tile's width.
constexpr float kTextLeft = 214;
constexpr float kShareX = -345;
constexpr float kSmallButton = 96;
// This comes to 345 + 48 + 16 = 409. Moving or resizing the share button through the constants
// above moves the end of the texts with it.
constexpr float kTextRightInset = -kShareX + kSmallButton / 2 + 16;

// The line is anchored to both sides of its parent, so its width follows the tile. Wrapping is
// off, which keeps a long text from growing into the line below.
engine::Text& TextLine(engine::GameObject& parent, const char* name, std::string text, float fontSize,
                       engine::Color color, float y) {
  engine::Text& line = engine::Widgets::CreateText(
      parent, name, std::move(text),
      {.fontSize = fontSize, .color = color, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  engine::RectTransform& rect = line.rectTransform();
  rect.SetAnchors({0, 0.5F}, {1, 0.5F});
  rect.SetPivot({0, 0.5F});
  rect.SetAnchoredPosition({kTextLeft, y});
  // A negative width is taken off the parent's: 214 + 409 = 623, so a parent 984 wide leaves 361
  // for the text.
  rect.SetSizeDelta({-kTextLeft - kTextRightInset, fontSize * 1.3F});
  return line;
}

// Builds one tile under the root, with later siblings drawn over earlier ones. The root carries
// the layout and the PackTile, and the container below it carries everything visible.
void BuildTile(engine::GameObject& root, engine::Color accent) {
  engine::RectTransform& rect = engine::RectTransform::Of(root);
  rect.SetAnchors({0, 1}, {1, 1});
  // The bottom pivot is shared knowledge: PackTilesList::Place counts the tile's height into its
  // offset, and PackTile measures its motion from this point. Changing it shifts both.
  rect.SetPivot({0.5F, 0});
  // Only a starting size; the list sets the height when it places the tile.
  rect.SetSizeDelta({0, 1080 / kTileAspect});
  auto& fitter = root.AddComponent<engine::AspectRatioFitter>();
  fitter.SetMode(engine::AspectMode::WidthControlsHeight);
  // CreateTile reads this ratio back to work out the tile height for the whole list.
  fitter.SetAspectRatio(kTileAspect);
  auto& group = root.AddComponent<engine::CanvasGroup>();
  auto& tile = root.AddComponent<PackTile>();

  engine::RectTransform& container = engine::Widgets::CreateElement(root, "Container");
  // The motion moves and scales this element and leaves the root alone, because the root's
  // position is what the motion is computed from.
  container.Stretch(48, 0, 48, 0);
  engine::GameObject& visuals = container.gameObject();
  engine::Widgets::CreatePanel(visuals, "Panel", pal::kTile).rectTransform().Stretch();

  engine::Image& badge = engine::Widgets::CreateImage(visuals, "Number badge", "circle", accent);
  badge.rectTransform().Place({0, 0.5F}, {32, 0}, {150, 150});
  // Starts empty, like the progress text; ApplyPackInfo fills in both.
  engine::Text& number = engine::Widgets::CreateText(badge.gameObject(), "Number", "", {.fontSize = 72});
  number.rectTransform().Stretch();

  // The title is set only here, which is why the list rebuilds its tiles when the language
  // changes.
  TextLine(visuals, "Title", engine::Localization::Translate("pack tile title"), 52, kInk, 52);
  engine::Text& progressText = TextLine(visuals, "Progress", "", 30, kSoftInk, -12);
  engine::Image& track = engine::Widgets::CreatePanel(visuals, "Progress track", kChipOnTile, "pill");
  track.rectTransform().Place({0, 0.5F}, {kTextLeft, -72}, {330, 28});
  track.SetBorderScale(0.3F);
  engine::Image& bar = engine::Widgets::CreateImage(track.gameObject(), "Progress bar", "", accent);
  // An inset of 6 on each side leaves a bar of 318 by 16 inside the track of 330 by 28.
  bar.rectTransform().Stretch(6, 6, 6, 6);
  bar.SetType(engine::ImageType::Filled);
  // ApplyPackInfo leaves the bar alone when its fill already matches, so a first pack at 0 %
  // relies on this starting value.
  bar.SetFillAmount(0);
  bar.SetRaycastTarget(false);

  // Sits outside the three state containers, so it is there in every state. On a locked tile the
  // lock is drawn over it.
  engine::Button& play = RoundButton(visuals, "Play", "▶", pal::kGreen, pal::kWhite, {-100, 0}, 140);
  play.gameObject().AddComponent<engine::Animator>().SetController(PlayButtonController());
  // The handler holds the tile by reference. The button is a child of the tile's own object, so
  // the two belong to the same tree.
  play.OnClick().Subscribe(tile, [&tile] { tile.OnPlayClick(); });

  engine::GameObject& locked = engine::Widgets::CreateElement(visuals, "Locked").gameObject();
  engine::RectTransform::Of(locked).Stretch();
  engine::Image& lockBack =
      engine::Widgets::CreateImage(locked, "Lock back", "circle", pal::kBackgroundBottom);
  lockBack.rectTransform().Place({1, 0.5F}, {-100, 0}, {140, 140});
  // The lock covers the play button, so neither of its images may catch touches: a tap on a locked
  // tile has to reach the button, whose handler then explains the lock.
  lockBack.SetRaycastTarget(false);
  engine::Image& lock = engine::Widgets::CreateImage(locked, "Lock", "lock");
  lock.rectTransform().Place({1, 0.5F}, {-100, 0}, {84, 84});
  lock.SetRaycastTarget(false);

  engine::GameObject& unlocked = engine::Widgets::CreateElement(visuals, "Unlocked").gameObject();
  engine::RectTransform::Of(unlocked).Stretch();
  // Unlocked and completed tiles each have their own reset button at the same spot, because only
  // one of the two containers is active at a time.
  RoundButton(unlocked, "Reset", "↺", kChipOnTile, kInk, {-235, 0}, 96).OnClick().Subscribe(tile, [&tile] {
    tile.OnResetClick();
  });

  engine::GameObject& completed = engine::Widgets::CreateElement(visuals, "Completed").gameObject();
  engine::RectTransform::Of(completed).Stretch();
  engine::Image& star = engine::Widgets::CreateImage(completed, "Star", "star");
  star.rectTransform().Place({0, 0.5F}, {140, 56}, {64, 64});
  star.SetRaycastTarget(false);
  RoundButton(completed, "Reset", "↺", kChipOnTile, kInk, {-235, 0}, 96).OnClick().Subscribe(tile, [&tile] {
    tile.OnResetClick();
  });
  RoundButton(completed, "Share", "↗", kChipOnTile, kInk, {kShareX, 0}, kSmallButton)
      .OnClick()
      .Subscribe(tile, [&tile] { tile.OnShareClick(); });

  // Comes last because it needs every piece built above. Until then the tile's handles are empty.
  tile.Setup({.container = &container,
              .canvasGroup = &group,
              .number = &number,
              .progressText = &progressText,
              .progressor = &bar,
              .lockedUIObjectsContainer = &locked,
              .unlockedUIObjectsContainer = &unlocked,
              .completedUIObjectsContainer = &completed,
              .playButton = &play.gameObject()});
}

}  // namespace

// Build calls this each time, so a name that is already registered is left as it is. CreateTile
// looks the templates up by the same two constants.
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
