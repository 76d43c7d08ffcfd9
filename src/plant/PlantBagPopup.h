// The bag on sale: its name, the plants it holds, its price in oxygen and the time until the next bag, with
// the button that buys and opens it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

namespace plant {

class PlantBagPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantBagPopup";

  static void Register();
  static void Show();
  // Hides the kept instance when there is one.
  static void Hide();
  static PlantBagPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void HideInternal() override;

  // Pays and draws, then hands the results to the reward popup. A draw that could bring nothing is refused
  // before anything is paid.
  void OpenBag();
  void OpenCollectionInfoPopup();
  void CloseClick() { HideInternal(); }

  const std::string& PlantBagId() const { return _plantBagId; }
  engine::Text& BagTitleNameText() const { return *_bagTitleNameText; }
  engine::Text& BagCollectionNameText() const { return *_bagCollectionNameText; }
  engine::Text& BagPriceText() const { return *_bagPriceText; }
  engine::Image& BagImage() const { return *_bagImage; }
  engine::Button& OpenBagButton() const { return *_openBagButton; }
  engine::GameObject& PlantTimerView() const { return _plantTimerView->gameObject(); }
  engine::GameObject& CollectionContent() const { return *_collectionContentTransform; }

 protected:
  // The rotation timer.
  void Update() override;

 private:
  void Init();

  engine::Handle<engine::Text> _bagTitleNameText;
  engine::Handle<engine::Text> _bagCollectionNameText;
  engine::Handle<engine::Text> _bagPriceText;
  engine::Handle<engine::Image> _bagImage;
  engine::Handle<engine::Button> _openBagButton;
  engine::Handle<TimerText> _plantTimerView;
  engine::Handle<engine::GameObject> _collectionContentTransform;
  std::string _plantBagId;
};

}  // namespace plant
