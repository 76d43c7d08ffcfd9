// The bag reward popup, its template, the opening and the reveal.
#include "plant/PlantBagRewardPopup.h"

#include <algorithm>
#include <memory>

#include "Analytics/AnalyticsEvents.h"
#include "engine/AnimatorController.h"
#include "engine/CanvasGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantBagPopup.h"
#include "plant/PlantCardProgressView.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantPopups.h"
#include "plant/PlantRewardView.h"
#include "plant/PlantsConfigManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {
namespace {

namespace pal = engine::palette;

constexpr const char* kParentName = "PlantBagRewardPopup";

std::shared_ptr<const engine::AnimatorController> ClosedBagController() {
  auto controller = std::make_shared<engine::AnimatorController>("PlantBagReward");
  controller->AddState(std::string(PlantBagRewardPopup::kClosedFadeAnimation), 1.0F);
  return controller;
}

CanvasGroupFade& FadedGroup(engine::GameObject& parent, const char* name) {
  engine::RectTransform& content = engine::Widgets::CreateElement(parent, name);
  content.Stretch();
  auto& fade = content.gameObject().AddComponent<CanvasGroupFade>();
  fade.SetGroup(&content.gameObject().AddComponent<engine::CanvasGroup>());
  return fade;
}

engine::GameObject& Row(engine::GameObject& parent, const char* name, float y, float height, float spacing) {
  engine::RectTransform& row = engine::Widgets::CreateElement(parent, name);
  row.Place({0.5F, 0.5F}, {0, y}, {1000, height});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout.SetChildForceExpandWidth(false);
  return row.gameObject();
}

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
    popup._plantBagOpenedImage = engine::Widgets::CreateImage(bagContent, "Opened", "");
    popup._plantBagOpenedImage->rectTransform().Place({0.5F, 0.5F}, {0, 120}, {560, 560});
    popup._plantBagOpenedImage->SetPreserveAspect(true);
    popup._plantBagClosedImage = engine::Widgets::CreateImage(bagContent, "Closed", "");
    popup._plantBagClosedImage->rectTransform().Place({0.5F, 0.5F}, {0, 120}, {560, 560});
    popup._plantBagClosedImage->SetPreserveAspect(true);
    popup._animator = popup._plantBagClosedImage->gameObject().AddComponent<engine::Animator>();
    popup._animator->SetController(ClosedBagController());
    engine::RectTransform& particles = engine::Widgets::CreateElement(bagContent, "Particles");
    particles.Place({0.5F, 0.5F}, {0, 120}, {10, 10});
    popup._particleSystem = particles.gameObject().AddComponent<engine::ParticleSystem>();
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

void PlantBagRewardPopup::Init(const std::string& plantBagId,
                               const std::vector<PlantRewardArgs>& plantRewardArgs,
                               bool plantChangePopupShow) {
  _animator->SetEnabled(true);
  _animator->Play(kClosedFadeAnimation);
  _particleSystem->gameObject().SetActive(true);

  _plantBagId = plantBagId;
  // A failed draw has no plant: it is left out rather than looked up.
  _plantRewardArgs.clear();
  std::copy_if(plantRewardArgs.begin(), plantRewardArgs.end(), std::back_inserter(_plantRewardArgs),
               [](const PlantRewardArgs& result) { return !result.PlantId.empty(); });
  _plantChangePopupShow = plantChangePopupShow && !_plantRewardArgs.empty();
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
  // The opened bag replaces the closed one at the reveal.
  _plantBagClosedImage->gameObject().SetActive(true);
  _plantBagOpenedImage->gameObject().SetActive(false);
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
  std::vector<std::string> distinct;
  for (const std::string& plantId : rewards) {
    if (std::find(distinct.begin(), distinct.end(), plantId) == distinct.end()) {
      distinct.push_back(plantId);
      PlantCardProgressView& card = PlantCardProgressView::Create(*_cardCollectionContent);
      card.Init(plantId, kParentName, false, false);
    }
  }
  const bool single = _plantRewardArgs.size() < 3;
  for (std::size_t i = 0; i < _plantRewardArgs.size(); ++i) {
    engine::GameObject& parent =
        single ? *_rewardContentTransform
               : (i % 2 == 0 ? *_rewardContentEvenTransform : *_rewardContentOddTransform);
    PlantRewardView::Create(parent).Init(_plantRewardArgs[i].PlantId, _plantRewardArgs[i].Experience);
  }
}

void PlantBagRewardPopup::SkipClick() {
  _skipButton->SetInteractable(false);
  _animator->SetEnabled(false);
  _particleSystem->gameObject().SetActive(false);
  _plantBagClosedImage->gameObject().SetActive(false);
  _plantBagOpenedImage->gameObject().SetActive(true);
  if (_plantChangePopupShow) {
    PlantChangePopup::Show(_plantRewardArgs.front().PlantId, _plantRewardArgs.front().IsUnlocked);
    HideInternal();
    return;
  }
  _bagContentCanvasGroupFade->OnCompleted().Subscribe(*this, [this](bool fadedIn) {
    if (fadedIn) {
      return;
    }
    _bagContentCanvasGroupFade->OnCompleted().Unsubscribe(*this);
    _bagContentCanvasGroupFade->gameObject().SetActive(false);
    _rewardContentCanvasGroupFade->gameObject().SetActive(true);
    _rewardContentCanvasGroupFade->Fade(true);
  });
  _bagContentCanvasGroupFade->Fade(false);
}

void PlantBagRewardPopup::CloseClick() {
  HideInternal();
  PlantBagPopup::Hide();
}

}  // namespace plant
