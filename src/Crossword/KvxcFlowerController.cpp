// The calendar flower's templates, placement, flight and candy.
#include "Crossword/KvxcFlowerController.h"

#include <string>

#include "Crossword/ConstraintClips.h"
#include "Crossword/GameDialogWords.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/BaseDialog.h"

// Puts the calendar flower on a clear cell and, when the cell is filled, flies a flower to the
// header counter and adds a candy to the selected day. The templates must be registered before
// Init, which creates the counter from one of them. Collecting goes through the base class, then
// Move, whose timer calls OnFinish to store the candy. One flight is tracked at a time, by its
// callback and its container.
void KvxcFlowerController::RegisterTemplates() {
  const auto picture = [](std::string_view name, const char* sprite) {
    if (engine::Templates::Contains(name)) {
      return;
    }
    // The template keeps the sprite pointer for later use, so the name has to be a string literal
    // or live as long.
    engine::Templates::Register(std::string(name), [sprite](engine::GameObject& root) {
      engine::RectTransform::Of(root).SetSize({30, 30});
      root.AddComponent<engine::Image>().SetSprite(sprite);
      root.GetComponent<engine::Image>()->SetRaycastTarget(false);
    });
  };
  picture(kFlowerItem, "flower");
  picture(kCoinItem, "coin");
  if (!engine::Templates::Contains(kFlyingFlower)) {
    engine::Templates::Register(std::string(kFlyingFlower), [](engine::GameObject& root) {
      engine::RectTransform::Of(root).SetSize({120, 120});
      auto& image = root.AddComponent<engine::Image>();
      image.SetSprite("flower");
      image.SetRaycastTarget(false);
      root.AddComponent<ConstraintClips>();
    });
  }
  if (!engine::Templates::Contains(kFlowerCounter)) {
    engine::Templates::Register(std::string(kFlowerCounter), [](engine::GameObject& root) {
      // In the header's middle, where a calendar level shows no level number.
      engine::RectTransform::Of(root).Place({0.5F, 1}, {0, -25}, {240, 110});
      engine::Image& chip = engine::Widgets::CreatePanel(root, "Chip", engine::palette::kCounter, "pill");
      chip.rectTransform().Stretch();
      chip.SetRaycastTarget(false);
      engine::Image& flower = engine::Widgets::CreateImage(root, "Flower", "flower");
      flower.rectTransform().Place({0, 0.5F}, {60, 0}, {90, 90});
      // Init finds this text by its type, not its name, so a second text in the counter could be
      // taken for it.
      engine::Text& count = engine::Widgets::CreateText(root, "Count", "0", {.fontSize = 56});
      count.rectTransform().Stretch(110, 0, 10, 0);
    });
  }
}

// Shows the candies already stored for the selected day but places no flower; CustomGenerateItem
// does that. Each call makes a new counter, so pair it with Reset.
void KvxcFlowerController::Init(bool itemIsRegenerating) {
  KvxcExtraWordsItemController::Init(itemIsRegenerating);
  _extraItemCageResources = std::string(kFlowerItem);
  engine::GameObject& counter = engine::Widgets::Instantiate(kFlowerCounter, gameObject());
  _flowerCounterObject = &counter;
  _flowerCounterText = counter.GetComponentInChildren<engine::Text>();
  if (engine::Text* text = _flowerCounterText.Get()) {
    text->SetText(std::to_string(DataManager::GetDailyCandiesCount(DataManager::SelectedCalendarDate())));
  }
}

// Removes the counter and the flowers on cells. A flight under way is not cancelled: its callback
// still stores the candy and checks its text handle before writing.
void KvxcFlowerController::Reset() {
  KvxcExtraWordsItemController::Reset();
  if (engine::GameObject* counter = _flowerCounterObject.Get()) {
    engine::Destroy(*counter);
  }
  for (const auto& [cage, item] : _itemImageComponents) {
    if (engine::GameObject* object = item.Get()) {
      engine::Destroy(*object);
    }
  }
  _itemImageComponents.clear();
  _flowerCounterText = nullptr;
}

void KvxcFlowerController::OnFindCageWithItem(LetterCage* letterCage) {
  // The base goes first: it removes the flower from the cell and sets _needToGenerate, which is
  // read at the end.
  KvxcExtraWordsItemController::OnFindCageWithItem(letterCage);
  engine::RectTransform* element = letterCage->ElementRect();
  engine::GameObject* counter = _flowerCounterObject.Get();
  // The candy is counted by the flight's callback, so without both ends there is no flight and no
  // count.
  if (element != nullptr && counter != nullptr) {
    engine::GameObject& flower = engine::Widgets::Instantiate(kFlyingFlower, element->gameObject());
    _flowerAnimation = &flower;
    engine::Handle<engine::Text> text = _flowerCounterText;
    Move(flower, *element, engine::RectTransform::Of(*counter), [text] {
      const lang::DateTime day = DataManager::SelectedCalendarDate();
      // Read on landing, not at take-off, so that a flower which landed in between is counted.
      // From a stored 4, two flowers give 5 and then 6.
      const int count = DataManager::GetDailyCandiesCount(day);
      DataManager::SetDailyCandiesCount(day, count + 1);
      if (text) {
        text->SetText(std::to_string(count + 1));
      }
    });
  }
  if (_needToGenerate) {
    CustomGenerateItem();
  }
}

void KvxcFlowerController::CustomGenerateItem() {
  const std::vector<LetterCage*> free = GameDialogWords::FreeLetters();
  // With no clear cell left nothing is placed, and _needToGenerate stays set.
  if (!free.empty()) {
    GenerateItemForRandomCage(free);
  }
}

void KvxcFlowerController::Move(engine::GameObject& currentObj, engine::RectTransform& from,
                                engine::RectTransform& to, std::function<void()> onFinish) {
  // A flower still flying lands now, so that its candy is never lost.
  if (_onFinishAnimation) {
    // The old timer must go first, or it would fire during the new flight and end it early.
    CancelInvoke("FlowerFinish");
    OnFinish();
  }
  _onFinishAnimation = std::move(onFinish);
  // The flight is hosted by the dialog around the cell, or by this object if there is none, so the
  // flower travels outside the cell.
  auto* dialog = from.gameObject().GetComponentInParent<DialogUtil::BaseDialog>();
  engine::GameObject& host = dialog != nullptr ? dialog->gameObject() : gameObject();
  engine::RectTransform& container = engine::Widgets::CreateElement(host, "fromContainer");
  _container = &container.gameObject();
  container.SetPosition(from.Position());
  container.SetLocalScale(1.0F);
  auto& canvas = currentObj.AddComponent<engine::Canvas>();
  // Its own sorting order lets the flower pass over canvases with a lower one.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(10);
  currentObj.SetParent(&container.gameObject());
  engine::RectTransform& flower = engine::RectTransform::Of(currentObj);
  flower.SetAnchoredPosition({0, 0});
  flower.SetLocalScale(1.0F);
  const engine::Vector2 start = from.Position();
  engine::Handle<engine::RectTransform> target = &to;
  engine::Handle<engine::RectTransform> moved = &flower;
  if (auto* clips = currentObj.GetComponent<ConstraintClips>()) {
    // The start is fixed but the target is read at each step, so the flower follows a counter that
    // moves. From x 100 to 300, a w of 0.25 gives 150. Both handles are checked because either
    // object may go before the clip ends.
    clips->AddClip("Move", "Move", kFlightLength, [start, target, moved](float w) {
      if (target && moved) {
        moved->SetPosition(engine::Vector2::Lerp(start, target->Position(), w));
      }
    });
    clips->SetTrigger("Move");
  }
  // Lands at nine tenths of the flight, so a 2 second clip would end at 1.8. The timer is set even
  // without clips, so the candy is still counted.
  Invoke("FlowerFinish", 0.9 * kFlightLength, [this] { OnFinish(); });
}

void KvxcFlowerController::OnFinish() {
  if (_onFinishAnimation) {
    // The callback is moved out and the member emptied before the call, so a second OnFinish
    // cannot count the same candy again. The explicit null is needed because a moved-from function
    // may still hold something.
    std::function<void()> finish = std::move(_onFinishAnimation);
    _onFinishAnimation = nullptr;
    finish();
  }
  if (engine::GameObject* container = _container.Get()) {
    // The flower is a child of the container and goes with it.
    engine::Destroy(*container);
  }
}
