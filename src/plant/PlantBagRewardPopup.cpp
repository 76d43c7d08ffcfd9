// The bag reward popup, its template, the opening and the reveal.
#include "plant/PlantBagRewardPopup.h"

#include <algorithm>
#include <memory>

#include "Analytics/AnalyticsEvents.h"
#include "engine/AnimationClip.h"
#include "engine/AnimationCurve.h"
#include "engine/AnimatorController.h"
#include "engine/CanvasGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/ParticleSystemRenderer.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantBagPopup.h"
#include "plant/PlantCardProgressView.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantPopups.h"
#include "plant/PlantRewardView.h"
#include "plant/PlantsConfigManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/PopupSounds.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// Reveals the plants drawn from a bag, from the opening animation to the list of rewards. Register
// stores a builder that lays out a bag group and a reward group, and Show hands each new draw to
// Init, which resets the popup, starts the animation and fills the reward rows while they are
// still hidden. SkipClick then either passes to the change popup or fades the bag out and the
// rewards in. The animation and SkipClick write to the same bag images, so the animator must be
// off before SkipClick settles them.
constexpr const char* kParentName = "PlantBagRewardPopup";

// The closed bag grows in, shakes, then gives way to the opened bag with a burst of sparkles; it then waits,
// opened, for the tap that reveals the plants.
constexpr float kGrowSeconds = 0.35F;
// The shake ends at 1.45, just before this moment, so the closed bag is back in place when the
// images swap. The swap event and the opened bag's scale curve both start from this value.
constexpr float kOpenAt = 1.5F;
// The last key of the curves falls at kOpenAt + 0.4 = 1.9, so the clip must not be shorter than
// that.
constexpr float kOpeningSeconds = 2.0F;
// Shared by both bag images, the sparkles and the shake, so that the opened bag appears exactly
// where the closed one stood.
constexpr engine::Vector2 kBagPlace{0, 120};

// Handles rather than references, because the clip's callbacks keep copies and test them before
// each use.
struct OpeningParts {
  engine::Handle<engine::Image> closed;
  engine::Handle<engine::Image> opened;
  engine::Handle<engine::ParticleSystem> particles;
};

// Keeps the red, green and blue of the image and replaces only its alpha.
void SetAlpha(engine::Image& image, float alpha) {
  engine::Color color = image.Color();
  color.a = alpha;
  image.SetColor(color);
}

// Builds a single state under kClosedFadeAnimation, the name Init passes to Play. The callbacks
// ignore the animated object they are given and work on the captured parts.
std::shared_ptr<const engine::AnimatorController> OpeningController(const OpeningParts& parts) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(PlantBagRewardPopup::kClosedFadeAnimation),
                                                      kOpeningSeconds);
  clip->Curve(engine::AnimationCurve::EaseInOut(0, 0, kGrowSeconds, 1),
              [closed = parts.closed](engine::GameObject&, float alpha) {
                if (closed) {
                  SetAlpha(*closed, alpha);
                }
              });
  // The bag overshoots to 1.05 as the fade ends and settles at 1 by 0.5, before the shake begins
  // at 0.55.
  clip->Curve(engine::AnimationCurve({{0, 0.6F}, {kGrowSeconds, 1.05F}, {0.5F, 1}}),
              [closed = parts.closed](engine::GameObject&, float scale) {
                if (closed) {
                  closed->rectTransform().SetLocalScale(scale);
                }
              });
  // The values are sideways offsets from kBagPlace, not steps, so the bag cannot drift: -18 puts
  // it at (-18, 120), and the final 0 brings it back to (0, 120).
  clip->Curve(engine::AnimationCurve({{0.55F, 0},
                                      {0.65F, -18},
                                      {0.75F, 18},
                                      {0.85F, -18},
                                      {0.95F, 18},
                                      {1.05F, -14},
                                      {1.15F, 14},
                                      {1.25F, -8},
                                      {1.35F, 8},
                                      {1.45F, 0}}),
              [closed = parts.closed](engine::GameObject&, float offset) {
                if (closed) {
                  closed->rectTransform().SetAnchoredPosition({kBagPlace.x + offset, kBagPlace.y});
                }
              });
  // The opened bag pops from 0.8 at 1.5 seconds to 1.12 at 1.7 and rests at 1 from 1.9.
  clip->Curve(engine::AnimationCurve({{kOpenAt, 0.8F}, {kOpenAt + 0.2F, 1.12F}, {kOpenAt + 0.4F, 1}}),
              [opened = parts.opened](engine::GameObject&, float scale) {
                if (opened) {
                  opened->rectTransform().SetLocalScale(scale);
                }
              });
  // The swap happens as a whole or not at all, so the closed bag is not hidden when there is no
  // opened one to replace it.
  clip->Event(kOpenAt, [parts](engine::GameObject&) {
    if (parts.closed && parts.opened && parts.particles) {
      parts.closed->gameObject().SetActive(false);
      parts.opened->gameObject().SetActive(true);
      parts.particles->Play();
    }
  });
  auto controller = std::make_shared<engine::AnimatorController>("PlantBagReward");
  controller->AddState(std::string(PlantBagRewardPopup::kClosedFadeAnimation), clip);
  return controller;
}

// Golden sparkles flying out from behind the bag while it stands open.
engine::ParticleSystem& BuildSparkles(engine::GameObject& parent) {
  engine::RectTransform& place = engine::Widgets::CreateElement(parent, "Particles");
  place.Place({0.5F, 0.5F}, kBagPlace, {10, 10});
  auto& particles = place.gameObject().AddComponent<engine::ParticleSystem>();
  particles.SetRateOverTime(60);
  particles.SetStartLifetime(1.1F);
  // Over a lifetime of 1.1 seconds this carries a sparkle about 374 units, past the 280 from the
  // centre of the bag image to its edge.
  particles.SetStartSpeed(340);
  particles.SetStartSize(36);
  particles.SetStartColor(pal::kYellow);
  particles.SetShapeScale({260, 260});
  // At 60 a second, each living 1.1 seconds, about 66 sparkles are alive at once, so the cap is
  // not reached.
  particles.SetMaxParticles(150);
  engine::Gradient fading;
  // Only alpha is keyed: a sparkle stays opaque for 60% of its life, about 0.66 seconds, then
  // fades to nothing.
  fading.SetKeys({}, {{1, 0}, {1, 0.6F}, {0, 1}});
  particles.SetColorOverLifetime(fading);
  particles.SetColorOverLifetimeEnabled(true);
  place.gameObject().AddComponent<engine::ParticleSystemRenderer>().SetSprite("star");
  return particles;
}

// Makes a full-size child whose fade component drives the canvas group on the same object, so
// everything placed under it fades together.
CanvasGroupFade& FadedGroup(engine::GameObject& parent, const char* name) {
  engine::RectTransform& content = engine::Widgets::CreateElement(parent, name);
  content.Stretch();
  auto& fade = content.gameObject().AddComponent<CanvasGroupFade>();
  fade.SetGroup(&content.gameObject().AddComponent<engine::CanvasGroup>());
  return fade;
}

// The row is centred in its parent, and y shifts it from the middle.
engine::GameObject& Row(engine::GameObject& parent, const char* name, float y, float height, float spacing) {
  engine::RectTransform& row = engine::Widgets::CreateElement(parent, name);
  row.Place({0.5F, 0.5F}, {0, y}, {1000, height});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // Children are not stretched to share the 1000 units, so one or two plants stay together in the
  // middle.
  layout.SetChildForceExpandWidth(false);
  return row.gameObject();
}

// Empties a row before Init refills it, so a second bag does not add to the plants of the first.
void DestroyChildren(engine::GameObject& parent) {
  for (engine::GameObject* child : parent.Children()) {
    engine::Destroy(*child);
  }
}

}  // namespace

void PlantBagRewardPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    auto& popup = root.AddComponent<PlantBagRewardPopup>();
    engine::Widgets::CreateBackground(root);

    CanvasGroupFade& bag = FadedGroup(root, "BagContent");
    popup._bagContentCanvasGroupFade = bag;
    engine::GameObject& bagContent = bag.gameObject();
    // Siblings are drawn in the order they are created: sparkles, opened bag, closed bag, then the
    // skip button.
    popup._particleSystem = BuildSparkles(bagContent);
    popup._plantBagOpenedImage = engine::Widgets::CreateImage(bagContent, "Opened", "");
    popup._plantBagOpenedImage->rectTransform().Place({0.5F, 0.5F}, kBagPlace, {560, 560});
    popup._plantBagOpenedImage->SetPreserveAspect(true);
    popup._plantBagClosedImage = engine::Widgets::CreateImage(bagContent, "Closed", "");
    popup._plantBagClosedImage->rectTransform().Place({0.5F, 0.5F}, kBagPlace, {560, 560});
    popup._plantBagClosedImage->SetPreserveAspect(true);
    popup._animator = bagContent.AddComponent<engine::Animator>();
    // Must follow the creation of the images and particles, because their handles are copied into
    // the clip here.
    popup._animator->SetController(
        OpeningController({popup._plantBagClosedImage, popup._plantBagOpenedImage, popup._particleSystem}));
    // Invisible and stretched over the whole group, so a tap anywhere counts and not only one on
    // the bag.
    engine::Button& skip =
        engine::Widgets::CreateButton(bagContent, "Skip", "", {.sprite = "tile", .color = {0, 0, 0, 0}});
    skip.rectTransform().Stretch();
    skip.OnClick().Subscribe(popup, [&popup] { popup.SkipClick(); });
    popup._skipButton = skip;
    engine::Text& hint = engine::Widgets::CreateText(
        bagContent, "Hint", engine::Localization::Translate("Plants/plant_bag_reward_popup_tap"),
        {.fontSize = 52});
    hint.rectTransform().Place({0.5F, 0.5F}, {0, -300}, {900, 100});

    CanvasGroupFade& reward = FadedGroup(root, "RewardContent");
    popup._rewardContentCanvasGroupFade = reward;
    engine::GameObject& rewardContent = reward.gameObject();
    popup._rewardContentTransform = Row(rewardContent, "Rewards", 380, 420, 40);
    // The two rows are used together: at 420 high they span 350 to 770 and -90 to 330, which
    // leaves 20 between them and keeps both above the cards, whose top edge is at -140.
    popup._rewardContentEvenTransform = Row(rewardContent, "RewardsEven", 560, 420, 40);
    popup._rewardContentOddTransform = Row(rewardContent, "RewardsOdd", 120, 420, 40);
    popup._cardCollectionContent = Row(rewardContent, "Cards", -380, 480, 30);
    PopupLayout::AddButton(rewardContent, "Close", "Plants/plant_bag_reward_popup_close", 0, pal::kGreen)
        .OnClick()
        .Subscribe(popup, [&popup] { popup.CloseClick(); });
  });
}

void PlantBagRewardPopup::Show(const std::string& plantBagId,
                               const std::vector<PlantRewardArgs>& plantRewardArgs,
                               bool plantChangePopupShow) {
  if (PlantBagRewardPopup* popup = ShowKept<PlantBagRewardPopup>()) {
    popup->Init(plantBagId, plantRewardArgs, plantChangePopupShow);
  }
}

PlantBagRewardPopup* PlantBagRewardPopup::Instance() {
  return KeptInstance<PlantBagRewardPopup>();
}

// Puts the popup back to the start of an opening whatever an earlier one left behind. Rewards and
// cards are built here, ahead of the tap, so that SkipClick only has to fade.
void PlantBagRewardPopup::Init(const std::string& plantBagId,
                               const std::vector<PlantRewardArgs>& plantRewardArgs,
                               bool plantChangePopupShow) {
  // Drops sparkles left from an earlier opening and reactivates the object that SkipClick switched
  // off, so the opening event can play it.
  _particleSystem->Clear();
  _particleSystem->Stop();
  _particleSystem->gameObject().SetActive(true);

  _plantBagId = plantBagId;
  // A failed draw has no plant: it is left out rather than looked up.
  _plantRewardArgs.clear();
  std::copy_if(plantRewardArgs.begin(), plantRewardArgs.end(), std::back_inserter(_plantRewardArgs),
               [](const PlantRewardArgs& result) { return !result.PlantId.empty(); });
  // Cleared when no plant is left, because SkipClick reads the first result whenever this is set.
  _plantChangePopupShow = plantChangePopupShow && !_plantRewardArgs.empty();
  // The fade-out handler in SkipClick deactivates this group, so it has to be active again before
  // it fades in.
  _bagContentCanvasGroupFade->gameObject().SetActive(true);
  _bagContentCanvasGroupFade->Fade(true);
  _skipButton->SetInteractable(true);

  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantBagConfig& bag = PlantsConfigManager::Instance()->GetPlantBagConfig(plantBagId);
  const bool shiny = data.IsPlantBagPlantsUnlockedAll(plantBagId);
  const engine::Sprite* closed = shiny ? bag.ShinyAnimationClosedSprite() : bag.AnimationClosedSprite();
  const engine::Sprite* opened = shiny ? bag.ShinyAnimationOpenedSprite() : bag.AnimationOpenedSprite();
  _plantBagClosedImage->SetSprite(closed != nullptr ? closed->Name() : "");
  _plantBagOpenedImage->SetSprite(opened != nullptr ? opened->Name() : "");
  // The opening shows the opened bag in the closed one's place.
  _plantBagClosedImage->gameObject().SetActive(true);
  _plantBagOpenedImage->gameObject().SetActive(false);
  // SkipClick disables the animator, so it is enabled before the state is played.
  _animator->SetEnabled(true);
  _animator->Play(kClosedFadeAnimation);
  // Keeps one entry per drawn result, repeats included; the analytics receive this list, while the
  // cards use the distinct ids below.
  std::vector<std::string> rewards;
  for (const PlantRewardArgs& result : _plantRewardArgs) {
    rewards.push_back(result.PlantId);
  }
  AnalyticsEvents::SendPlantBagOpenAnalytics(plantBagId, shiny);
  AnalyticsEvents::SendPlantBagAwardAnalytics(plantBagId, rewards, shiny);

  // Kept out of the hit tests until it fades in, so a tap on the bag never reaches its close button.
  _rewardContentCanvasGroupFade->gameObject().SetActive(false);
  _rewardContentCanvasGroupFade->SetAlpha(0);
  for (engine::GameObject* content : {_cardCollectionContent.Get(), _rewardContentTransform.Get(),
                                      _rewardContentEvenTransform.Get(), _rewardContentOddTransform.Get()}) {
    DestroyChildren(*content);
  }
  // A plant drawn twice gets one progress card: A, B, A gives the cards A and B but three reward
  // views.
  std::vector<std::string> distinct;
  for (const std::string& plantId : rewards) {
    if (std::find(distinct.begin(), distinct.end(), plantId) == distinct.end()) {
      distinct.push_back(plantId);
      PlantCardProgressView& card = PlantCardProgressView::Create(*_cardCollectionContent);
      card.Init(plantId, kParentName, false, false);
    }
  }
  // One or two results share the single row. From three on they alternate by index: of five, 0, 2
  // and 4 go to the upper row and 1 and 3 to the lower.
  const bool single = _plantRewardArgs.size() < 3;
  for (std::size_t i = 0; i < _plantRewardArgs.size(); ++i) {
    engine::GameObject& parent =
        single ? *_rewardContentTransform
               : (i % 2 == 0 ? *_rewardContentEvenTransform : *_rewardContentOddTransform);
    PlantRewardView::Create(parent).Init(_plantRewardArgs[i].PlantId, _plantRewardArgs[i].Experience);
  }
}

void PlantBagRewardPopup::SkipClick() {
  // A second tap would subscribe the handler below and start the fade again.
  _skipButton->SetInteractable(false);
  // Stops the curves and the opening event first; otherwise they could overwrite the images and
  // scale set below.
  _animator->SetEnabled(false);
  _particleSystem->gameObject().SetActive(false);
  // A tap before the opening ends settles the bag as the opening would.
  _plantBagClosedImage->gameObject().SetActive(false);
  _plantBagOpenedImage->gameObject().SetActive(true);
  // The tap may come in the middle of the pop, when the scale is anywhere from 0.8 to 1.12.
  _plantBagOpenedImage->rectTransform().SetLocalScale(1);
  if (_plantChangePopupShow) {
    // Only the first result is passed on. Init sets the flag only when the list has an entry, so
    // front is valid.
    PlantChangePopup::Show(_plantRewardArgs.front().PlantId, _plantRewardArgs.front().IsUnlocked);
    HideInternal();
    PopupSounds::Play(_clickSoundData);
    return;
  }
  // Completed fade-ins are ignored, since the one started by Init may still be running at the tap.
  // On the fade-out the handler removes itself, so it does not answer the fades of the next
  // opening, and only then are the rewards activated.
  _bagContentCanvasGroupFade->OnCompleted().Subscribe(*this, [this](bool fadedIn) {
    if (fadedIn) {
      return;
    }
    _bagContentCanvasGroupFade->OnCompleted().Unsubscribe(*this);
    _bagContentCanvasGroupFade->gameObject().SetActive(false);
    _rewardContentCanvasGroupFade->gameObject().SetActive(true);
    _rewardContentCanvasGroupFade->Fade(true);
  });
  // Started after the subscription, so its completion cannot be missed.
  _bagContentCanvasGroupFade->Fade(false);
  PopupSounds::Play(_clickSoundData);
}

void PlantBagRewardPopup::CloseClick() {
  HideInternal();
  // Does nothing when no bag popup is kept.
  PlantBagPopup::Hide();
}

}  // namespace plant
