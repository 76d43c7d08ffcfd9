// A pack tile: its content, its controls and its motion near the scroll view's edges.
#include "shell/pack/PackTile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/QV/Utilities/ShareManager.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Localization.h"
#include "engine/Settings.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/MainMenuNeighbours.h"
#include "shell/pack/PacksDataManager.h"
#include "shell/pack/ResetPackProgressConfirmDialog.h"

namespace {

// Positions the motion ignores: far below the view, or above its top edge.
constexpr float kFarBelow = -2000;
// The skip needs the previous and the current point on the same far side, so a tile that jumps
// from one side to the other, or back into range, still gets its look.
constexpr float kFarAbove = 100;
// The bottom edge: tiles closer than this to it sink, shrink and fade over the next kBottomRange units.
constexpr float kBottomLine = 50;
constexpr float kBottomRange = 500;
// The top edge: tiles whose pivot is within this of it bend away.
constexpr float kTopReach = -200;

float Clamp01(float value) {
  return std::clamp(value, 0.0F, 1.0F);
}

}  // namespace

// Keeps the template's pieces as handles. Later methods fetch each one again and skip it when it
// is gone, so a missing piece costs only its own part of the tile.
void PackTile::Setup(const Parts& parts) {
  container_ = parts.container;
  canvasGroup_ = parts.canvasGroup;
  number_ = parts.number;
  progressText_ = parts.progressText;
  progressor_ = parts.progressor;
  lockedUIObjectsContainer_ = parts.lockedUIObjectsContainer;
  unlockedUIObjectsContainer_ = parts.unlockedUIObjectsContainer;
  completedUIObjectsContainer_ = parts.completedUIObjectsContainer;
  playButton_ = parts.playButton;
}

void PackTile::Awake() {
  FindScrollRect();
}

// Walks up from the parent and takes the nearest scroll view. With none found the handle stays
// empty and UpdateAnimation searches again on its next call.
void PackTile::FindScrollRect() {
  for (engine::GameObject* object = gameObject().Parent(); object != nullptr; object = object->Parent()) {
    if (auto* scroll = object->GetComponent<engine::ScrollRect>()) {
      scrollRect_ = &scroll->rectTransform();
      break;
    }
  }
}

// Works the state out afresh on each call, because a recycled tile may have shown a pack in
// another state. The three containers are switched from that one value, so at most one of them is
// active.
void PackTile::ApplyPackInfo(int packNumber, const PackData& packData) {
  if (!packData.IsUnlocked()) {
    state_ = State::Locked;
  } else {
    // The current level counts solved levels: with 30 levels, 29 is still Unlocked and 30 is
    // Completed.
    state_ = packData.CurrentLevel() >= packData.LevelsAmount() ? State::Completed : State::Unlocked;
  }
  if (engine::GameObject* locked = lockedUIObjectsContainer_.Get()) {
    locked->SetActive(state_ == State::Locked);
  }
  if (engine::GameObject* unlocked = unlockedUIObjectsContainer_.Get()) {
    unlocked->SetActive(state_ == State::Unlocked);
  }
  if (engine::GameObject* completed = completedUIObjectsContainer_.Get()) {
    completed->SetActive(state_ == State::Completed);
  }

  packNumber_ = packNumber;
  if (engine::Text* text = number_.Get()) {
    std::string shown = std::to_string(packNumber + 1);
    if (text->GetText() != shown) {
      text->SetText(std::move(shown));
    }
  }

  // Solved levels beyond the pack's size (a count has no upper bound, up to the largest stored one) still
  // read as 100 %.
  const int percent =
      packData.LevelsAmount() > 0
          ? static_cast<int>(std::clamp(std::int64_t{packData.CurrentLevel()} * 100 / packData.LevelsAmount(),
                                        std::int64_t{0}, std::int64_t{100}))
          : 0;
  // Bar and text share the whole percent, rounded down: 7 of 30 levels gives 700 / 30 = 23 and a
  // fill of 0.23, and 199 of 200 stays at 99 %. The product is taken in 64 bits because a level
  // count of 30,000,000 times 100 no longer fits in 32.
  const float progress = static_cast<float>(percent) / 100;
  if (engine::Image* bar = progressor_.Get();
      bar != nullptr && std::abs(bar->FillAmount() - progress) > std::numeric_limits<float>::epsilon()) {
    bar->SetFillAmount(progress);
  }
  if (engine::Text* text = progressText_.Get()) {
    std::string shown = engine::Localization::Format("N percents completed", percent);
    if (text->GetText() != shown) {
      text->SetText(std::move(shown));
    }
  }
  // The click handlers and PackId read this stored pack, not the list, so they act on what the
  // tile shows.
  packData_ = packData;
}

// A tile that has not been given a pack yet takes the same branch as a locked one. The event comes
// last, after the game or the message has been asked for.
void PackTile::OnPlayClick() {
  if (packData_ && packData_->IsUnlocked()) {
    MainMenuNeighbours::Current().ShowRegularGame(packData_->Id());
  } else {
    MessageDialog::Show(engine::Localization::Translate("locked pack play clicked title title"),
                        engine::Localization::Translate("locked pack play clicked title"));
  }
  onPlayClickedEvent_.Invoke();
}

void PackTile::OnResetClick() {
  if (!packData_) {
    return;
  }
  // The pack asked about is kept with the question: the list may recycle this tile for another pack while
  // the confirmation is open.
  engine::Handle<PackTile> self = this;
  // The handle is looked up again on confirmation, since the tile may have been destroyed by then.
  // The store is reset either way; only the redraw needs the tile.
  ResetPackProgressConfirmDialog::Show(
      [self, pack = *packData_, packNumber = packNumber_]() mutable {
        // Changes the lambda's own copy of the pack, which is why the lambda is mutable. The
        // redraw below takes its level 0 from here.
        pack.SetCurrentLevel(0);
        // The listed pack is reset with the store, so that the next refresh of the list does not bring the
        // old progress back.
        {
          // The inner block ends the batch before the tile is redrawn, with both writes made
          // during its lifetime.
          engine::Settings::Batch reset(engine::Settings::Current());
          PacksDataManager::SetPackProgress(pack.Id(), 0, false);
          DataManager::ClearLevelState(pack.Id());
        }
        // A tile recycled for another pack in the meantime must keep showing that one, so the ids
        // are compared before the redraw.
        if (PackTile* tile = self.Get(); tile != nullptr && tile->PackId() == pack.Id()) {
          tile->ApplyPackInfo(packNumber, pack);
        }
        AndroidIosFirebaseAnalyticsManager::LogResetPack(pack.Id());
      },
      [] {});
}

void PackTile::OnShareClick() {
  if (packData_) {
    QV::Utilities::ShareManager::Share(packData_->Id());
  }
}

// The canvas is added on first use and then stays on the tile; ResetCanvasSortingToDefault only
// switches its override off.
void PackTile::PrioritizeCanvasSorting() {
  auto* canvas = GetComponent<engine::Canvas>();
  if (canvas == nullptr) {
    canvas = &gameObject().AddComponent<engine::Canvas>();
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(1);
}

void PackTile::ResetCanvasSortingToDefault() {
  if (auto* canvas = GetComponent<engine::Canvas>()) {
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(0);
  }
}

void PackTile::StartPlayButtonAnimation() {
  if (engine::GameObject* button = playButton_.Get()) {
    if (auto* animator = button->GetComponent<engine::Animator>()) {
      animator->Play("Pulse");
    }
  }
}

void PackTile::StopPlayButtonAnimation() {
  engine::GameObject* button = playButton_.Get();
  if (button == nullptr) {
    return;
  }
  if (auto* animator = button->GetComponent<engine::Animator>();
      animator != nullptr && animator->IsInState("Pulse")) {
    animator->Play("Idle");
  }
  // The template's Idle state has no clip that writes the scale, so a pulse stopped halfway would
  // leave the button enlarged, at up to 1.12.
  engine::RectTransform::Of(*button).SetLocalScale(1);
}

// Without a canvas group nothing can fade the tile, so it counts as visible, and the list does not
// recycle it downwards.
bool PackTile::IsVisible() const {
  const engine::CanvasGroup* group = canvasGroup_.Get();
  return group == nullptr || group->Alpha() > 0;
}

// The view's pivot is on its top edge, so local y runs from 0 there to minus the height at the
// bottom: in a view 1600 high, a tile at -1650 is below. Without a view the answer is false.
bool PackTile::IsBelowView() const {
  const engine::RectTransform* view = scrollRect_.Get();
  return view != nullptr &&
         view->InverseTransformPoint(engine::RectTransform::Of(gameObject()).Position()).y < -view->Size().y;
}

void PackTile::LateUpdate() {
  UpdateAnimation();
}

// Turns the tile's position in the view into an offset, scale, tilt and alpha for the container.
// It reads the tile's own transform and writes only to the container and the group, so the result
// never feeds back into its input.
void PackTile::UpdateAnimation() {
  if (!scrollRect_) {
    FindScrollRect();
  }
  engine::RectTransform* view = scrollRect_.Get();
  if (view == nullptr) {
    return;
  }
  const engine::Vector2 p = view->InverseTransformPoint(engine::RectTransform::Of(gameObject()).Position());
  const engine::Vector2 moved = p - prevLocalPoint_;
  // The previous point is not updated on this return, so very slow movement adds up until it
  // passes the threshold.
  if (moved.x * moved.x + moved.y * moved.y < 1e-10F) {
    return;
  }
  if ((prevLocalPoint_.y < kFarBelow && p.y < kFarBelow) ||
      (prevLocalPoint_.y > kFarAbove && p.y > kFarAbove)) {
    return;
  }
  prevLocalPoint_ = p;
  engine::Vector2 position;
  float scale = 1;
  float tilt = 0;
  float alpha = 1;

  const float height = view->Size().y;
  // The offset d cancels the scroll, so the container rests 50 to 20 units above the bottom edge
  // while the tile itself moves on. With the pivot 200 below the edge, d is 250 and u is 0.5: the
  // scale is 0.85 and the alpha still 1. Fading starts at d = 300 and ends at 450.
  if (p.y + height <= kBottomLine) {
    const float d = kBottomLine - (p.y + height);
    const float u = d / kBottomRange;
    position = {0, d - 30 * Clamp01(std::pow(u, 2.0F / 3.0F))};
    scale = 1 - 0.3F * Clamp01(u);
    alpha = 1 - Clamp01((d - 300) / 150);
  }

  // Here t runs from 0 at y = -a to 1 at y = 25. A view 1080 wide gives a = 150, so y = -62.5
  // makes t 0.5: tilt 37.5, s 0.25, scale 0.9, alpha 0.25. Scale and alpha replace those of the
  // bottom edge; both branches can run only in a view no taller than 250.
  if (p.y >= kTopReach) {
    const float a = std::clamp(view->Size().x / 3.1F, 130.0F, 150.0F);
    const float t = (p.y + a) / (a + 25);
    tilt = 75 * Clamp01(t);
    // Between kTopReach and -a, t is negative, and squaring it unclamped would shrink and fade
    // tiles that should still look normal.
    const float s = std::max(t, 0.0F) * std::max(t, 0.0F);
    scale = 1 - 0.4F * std::min(s, 1.0F);
    alpha = 1 - std::min(3 * s, 1.0F);
  }
  ApplyContainer(position, scale, tilt);
  ApplyAlpha(alpha);
}

void PackTile::ApplyContainer(engine::Vector2 position, float scale, float tilt) {
  // Recorded before the container check, so ContainerTilt answers even for a template without a
  // container.
  tilt_ = tilt;
  engine::RectTransform* container = container_.Get();
  if (container == nullptr) {
    return;
  }
  container->SetAnchoredPosition(position);
  container->SetRotation(0);
  // The interface is flat: a turn about the horizontal axis shows as the height foreshortened.
  container->SetLocalScale({scale, scale * std::cos(tilt * std::numbers::pi_v<float> / 180)});
}

// At both edges the clamped formulas end at exactly 0, which IsVisible and the list's recycling
// depend on.
void PackTile::ApplyAlpha(float alpha) {
  engine::CanvasGroup* group = canvasGroup_.Get();
  if (group != nullptr && std::abs(group->Alpha() - alpha) > std::numeric_limits<float>::epsilon()) {
    group->SetAlpha(alpha);
  }
}
