// A plant's details with the button that makes it the selected plant; also shown after a bag draw or an
// offer purchase brought a new plant, with the new-plant banner.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"
#include "plant/PlantSingleClickTutorial.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

class PlantChangePopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantChangePopup";
  static constexpr std::string_view kClipsNotLoaded = "PlantsDataManager: plant video clip assets not loaded";

  static void Register();
  static void Show(const std::string& plantId, bool showUnlocked);
  static PlantChangePopup* Instance();
  // Raised when the popup closes by its cross or after a change; the queue of popups after offer purchases
  // moves on with it.
  static engine::Event<>& OnPopupHided();

  std::string Name() const override { return std::string(kName); }

  // Selects this plant: refused while its clip is missing; a pending reward of the current plant is credited
  // first.
  void ChangeClick();
  void RewardClick();
  void CloseClick();

  const std::string& PlantId() const { return _plantId; }
  engine::Text& TitleText() const { return *_titleText; }
  engine::GameObject& ChangeContent() const { return *_changeContent; }
  engine::GameObject& SelectedContent() const { return *_selectedContent; }
  engine::GameObject& UnlockedContent() const { return *_unlockedContent; }
  engine::Button& ChangeButton() const { return *_changeButton; }
  engine::VideoPlayer& BackgroundVideoPlayer() const { return *_backgroundVideoPlayer; }
  engine::VideoPlayer& CardVideoPlayer() const { return *_cardVideoPlayer; }
  engine::Text& RarityText() const { return *_rarityText; }
  engine::Text& LevelText() const { return *_levelText; }
  engine::Text& LevelNextText() const { return *_levelNextText; }
  engine::Slider& ProgressSlider() const { return *_progressSlider; }
  engine::GameObject& ResourcesRewardContent() const { return *_resourcesRewardContent; }
  engine::Text& OxygensRewardText() const { return *_oxygensRewardText; }
  engine::Text& ResourcesRewardText() const { return *_resourcesRewardText; }
  PlantSingleClickTutorial& PlantRewardTutorial() const { return *_plantRewardTutorial; }

 private:
  void Init(const std::string& plantId, bool showUnlocked);

  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::GameObject> _changeContent;
  engine::Handle<engine::GameObject> _selectedContent;
  engine::Handle<engine::GameObject> _unlockedContent;
  engine::Handle<engine::RawImage> _plantBackgroundImage;
  engine::Handle<engine::VideoPlayer> _backgroundVideoPlayer;
  engine::Handle<engine::Button> _changeButton;
  engine::Handle<engine::VideoPlayer> _cardVideoPlayer;
  engine::Handle<engine::Image> _rarityImage;
  engine::Handle<engine::Text> _rarityText;
  engine::Handle<engine::Text> _levelText;
  engine::Handle<engine::Text> _levelNextText;
  engine::Handle<engine::Slider> _progressSlider;
  engine::Handle<engine::GameObject> _resourcesRewardContent;
  engine::Handle<engine::Text> _oxygensRewardText;
  engine::Handle<engine::Text> _resourcesRewardText;
  engine::Handle<PlantSingleClickTutorial> _plantRewardTutorial;
  std::string _plantId;
};

}  // namespace plant
