// A card of one plant: its looping picture or locked silhouette, name, level, rarity, reward item, selection
// mark and running interaction timer. It reports taps with the plant's id.
#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"
#include "plant/PlantTypes.h"
#include "shell/ResourceItem.h"

namespace plant {

// Shows one plant through a set of child widgets and reports taps on it. Create gives the card its
// layout and Init then draws a plant into it, so a card needs both before its contents mean
// anything. The widgets are held by handle and handed out by reference, while the plant is known
// by its id, which the click event carries to listeners. Update keeps the timer of a running
// interaction current between calls to Init.
class PlantCardView : public engine::Component {
 public:
  // Ties a rarity to its two images. The handles start empty and the type starts as Common, so a
  // row added without a type would count as a Common one.
  struct RarityParameters {
    PlantRarityType RarityType = PlantRarityType::Common;
    engine::Handle<engine::Image> RarityImage;
    engine::Handle<engine::Image> RarityLockedImage;
  };
  // Keyed by the item, which starts as None, the value PlantChangePopup treats as no item reward.
  // The picture is held as a sprite name and not as a handle to a widget.
  struct RewardParameters {
    ResourceItem Item = ResourceItem::None;
    std::string RewardSprite;
    engine::Color BackgroundColor;
  };

  // A new card under `parent`, 300 × 400, with its layout.
  static PlantCardView& Create(engine::GameObject& parent);

  // Draws the card; `parentPopupName` picks the picture's placement row, `coloredLock` draws a locked plant
  // in its rarity's colours, `interactable` lets an owned plant's card take taps.
  void Init(const std::string& plantId, const std::string& parentPopupName, bool coloredLock,
            bool interactable);
  // Raises OnCardClicked with the card's plant.
  void CardClick();

  // Returned by reference so that a listener subscribes to this card's own event and not to a
  // copy. The id travels with the event, so one handler can serve many cards.
  engine::Event<std::string>& OnCardClicked() { return onCardClicked_; }
  const std::string& PlantId() const { return _plantId; }

  // The accessors are const yet give out mutable widgets, since the card's constness covers only
  // its handles. They dereference without a null test, so the widget must be assigned and still
  // exist.
  engine::VideoPlayer& PlantVideoPlayer() const { return *_plantVideoPlayer; }
  engine::RawImage& PlantImage() const { return *_plantImage; }
  engine::Image& BackgroundImage() const { return *_backgroundImage; }
  engine::Image& BackgroundLockedImage() const { return *_backgroundLockedImage; }
  engine::Image& BackgroundLockedColorImage() const { return *_backgroundLockedColorImage; }
  engine::Image& PlantLockedImage() const { return *_plantLockedImage; }
  engine::Button& SelectButton() const { return *_selectButton; }
  engine::GameObject& NameContent() const { return *_nameContent; }
  engine::Text& NameText() const { return *_nameText; }
  engine::GameObject& LevelContent() const { return *_levelContent; }
  engine::Text& LevelText() const { return *_levelText; }
  const std::vector<RarityParameters>& RarityParametersList() const { return _rarityParameters; }
  engine::GameObject& RewardContent() const { return *_rewardContent; }
  engine::Image& RewardTypeInnerBackgroundImage() const { return *_rewardTypeInnerBackgroundImage; }
  engine::Image& RewardTypeImage() const { return *_rewardTypeImage; }
  engine::GameObject& TimerBarContent() const { return *_timerBarContent; }
  engine::Image& TimerBarImage() const { return *_timerBarImage; }
  engine::GameObject& TimerContent() const { return *_timerContent; }
  engine::Text& TimerText() const { return *_timerText; }
  engine::Image& SelectStrokeImage() const { return *_selectStrokeImage; }
  engine::Image& SelectMarkImage() const { return *_selectMarkImage; }

 protected:
  // The running interaction's timer and bar.
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowReward(ResourceItem item);
  void OnPlantInteractCompleted();

  engine::Event<std::string> onCardClicked_;
  // A handle refers to a widget without containing it; Get() gives a pointer that can be tested
  // for null, unlike the references returned by the accessors above.
  engine::Handle<engine::VideoPlayer> _plantVideoPlayer;
  engine::Handle<engine::Image> _backgroundImage;
  engine::Handle<engine::Image> _backgroundLockedImage;
  engine::Handle<engine::Image> _backgroundLockedColorImage;
  engine::Handle<engine::RawImage> _plantImage;
  engine::Handle<engine::Image> _plantLockedImage;
  engine::Color _defaultPlantLockedColor;
  engine::Handle<engine::Button> _selectButton;
  engine::Handle<engine::GameObject> _nameContent;
  engine::Handle<engine::Text> _nameText;
  engine::Handle<engine::GameObject> _levelContent;
  engine::Handle<engine::Text> _levelText;
  std::vector<RarityParameters> _rarityParameters;
  std::vector<RewardParameters> _rewardParameters;
  engine::Handle<engine::GameObject> _rewardContent;
  engine::Handle<engine::Image> _rewardTypeInnerBackgroundImage;
  engine::Handle<engine::Image> _rewardTypeImage;
  engine::Handle<engine::GameObject> _timerBarContent;
  engine::Handle<engine::Image> _timerBarImage;
  engine::Handle<engine::GameObject> _timerContent;
  engine::Handle<engine::Text> _timerText;
  engine::Handle<engine::Image> _selectStrokeImage;
  engine::Handle<engine::Image> _selectMarkImage;
  // Empty until a plant is set.
  std::string _plantId;
};

}  // namespace plant
