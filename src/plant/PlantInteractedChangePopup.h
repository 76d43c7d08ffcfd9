// Changing plant while the selected plant's interaction runs: the two plants, the running interaction's
// waiting stage with its countdown and the skip that finishes it (free the first time, for coins later) and
// then switches.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "plant/PlantCardView.h"
#include "plant/PlantInteractWaitingView.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

class PlantInteractedChangePopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantInteractedChangePopup";
  // From the finish to the switch, with both buttons blocked.
  static constexpr double kChangeDelaySeconds = 1.5;

  static void Register();
  static void Show(const std::string& plantId);
  static PlantInteractedChangePopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void HideInternal() override;

  // Finishes the running interaction, credits its reward and switches 1.5 s later.
  void CompleteClick();
  // Switches at once, leaving the running interaction to itself.
  void ChangeClick();
  void CloseClick();

  const std::string& PlantId() const { return _plantId; }
  const std::string& PlantInteractedId() const { return _plantInteractedId; }
  PlantCardView& PlantCardCurrentView() const { return *_plantCardCurrentView; }
  PlantCardView& PlantCardChangeView() const { return *_plantCardChangeView; }
  plant::PlantInteractWaitingView& PlantInteractWaitingView() const { return *_plantInteractWaitingView; }
  engine::Button& ChangeButton() const { return *_changeButton; }
  engine::Button& CloseButton() const { return *_closeButton; }
  engine::Text& AttentionMessageText() const { return *_attentionMessageText; }
  engine::Text& OxygenRewardText() const { return *_oxygenRewardText; }
  engine::Text& ResourceRewardText() const { return *_resourceRewardText; }

 protected:
  // The waiting view's timer for the busy plant.
  void Update() override;

 private:
  void Init(const std::string& plantId);
  void OnPlantInteractCompleted();

  engine::Handle<PlantCardView> _plantCardCurrentView;
  engine::Handle<PlantCardView> _plantCardChangeView;
  engine::Handle<plant::PlantInteractWaitingView> _plantInteractWaitingView;
  engine::Handle<engine::Button> _changeButton;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Text> _attentionMessageText;
  engine::Handle<engine::Text> _oxygenRewardText;
  engine::Handle<engine::Text> _resourceRewardText;
  engine::Handle<engine::RectTransform> _oxygensAnimationStart;
  engine::Handle<engine::RectTransform> _resourcesAnimationStart;
  std::string _plantId;
  std::string _plantInteractedId;
};

}  // namespace plant
