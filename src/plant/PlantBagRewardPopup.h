// The bag opening: the closed bag shaking, then opening in a burst of sparkles, until the player taps; then
// either the change popup for a new plant or the drawn plants with their experience and the progress cards
// of the plants concerned.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "plant/PlantsDataManager.h"
#include "shell/CanvasGroupFade.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/SoundData.h"

namespace plant {

class PlantBagRewardPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantBagRewardPopup";
  static constexpr std::string_view kClosedFadeAnimation = "PlantBagRewardClosedFadeAnimation";

  static void Register();
  static void Show(const std::string& plantBagId, const std::vector<PlantRewardArgs>& plantRewardArgs,
                   bool plantChangePopupShow);
  static PlantBagRewardPopup* Instance();

  std::string Name() const override { return std::string(kName); }

  // The reveal: the change popup for a new plant, or the drawn plants.
  void SkipClick();
  // Hides this popup and the bag popup.
  void CloseClick();

  const std::vector<PlantRewardArgs>& PlantRewardArgsList() const { return _plantRewardArgs; }
  engine::Animator& Animator() const { return *_animator; }
  engine::Image& PlantBagClosedImage() const { return *_plantBagClosedImage; }
  engine::Image& PlantBagOpenedImage() const { return *_plantBagOpenedImage; }
  engine::Button& SkipButton() const { return *_skipButton; }
  engine::ParticleSystem& Particles() const { return *_particleSystem; }
  CanvasGroupFade& BagContentFade() const { return *_bagContentCanvasGroupFade; }
  CanvasGroupFade& RewardContentFade() const { return *_rewardContentCanvasGroupFade; }
  engine::GameObject& CardCollectionContent() const { return *_cardCollectionContent; }
  engine::GameObject& RewardContent() const { return *_rewardContentTransform; }
  engine::GameObject& RewardContentEven() const { return *_rewardContentEvenTransform; }
  engine::GameObject& RewardContentOdd() const { return *_rewardContentOddTransform; }

 private:
  void Init(const std::string& plantBagId, const std::vector<PlantRewardArgs>& plantRewardArgs,
            bool plantChangePopupShow);

  engine::Handle<engine::Animator> _animator;
  SoundData _clickSoundData{"click"};
  engine::Handle<CanvasGroupFade> _bagContentCanvasGroupFade;
  engine::Handle<engine::Image> _plantBagClosedImage;
  engine::Handle<engine::Image> _plantBagOpenedImage;
  engine::Handle<engine::Button> _skipButton;
  engine::Handle<engine::ParticleSystem> _particleSystem;
  engine::Handle<CanvasGroupFade> _rewardContentCanvasGroupFade;
  engine::Handle<engine::GameObject> _cardCollectionContent;
  engine::Handle<engine::GameObject> _rewardContentTransform;
  engine::Handle<engine::GameObject> _rewardContentEvenTransform;
  engine::Handle<engine::GameObject> _rewardContentOddTransform;
  std::string _plantBagId;
  std::vector<PlantRewardArgs> _plantRewardArgs;
  bool _plantChangePopupShow = false;
};

}  // namespace plant
