// The calendar flower: one flower sits on a random clear cell; filling its cell flies it to the flower
// counter, gives the selected calendar day one candy, and places a new flower while cells stay clear.
#pragma once

#include <functional>
#include <string_view>

#include "Crossword/KvxcExtraWordsItemController.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

class KvxcFlowerController : public KvxcExtraWordsItemController {
 public:
  static constexpr std::string_view kFlowerItem = "CrosswordFlowerItem";
  static constexpr std::string_view kFlyingFlower = "CrosswordFlyingFlower";
  static constexpr std::string_view kFlowerCounter = "CrosswordFlowerCounter";
  static constexpr std::string_view kCoinItem = "CrosswordCoinItem";
  // The flight's clip, "Move".
  static constexpr float kFlightLength = 1;

  // The flower's and the coin item's templates; once per run.
  static void RegisterTemplates();

  void Init(bool itemIsRegenerating) override;
  void Reset() override;
  void OnFindCageWithItem(LetterCage* letterCage) override;
  void CustomGenerateItem() override;
  void Move(engine::GameObject& currentObj, engine::RectTransform& from, engine::RectTransform& to,
            std::function<void()> onFinish);
  void OnFinish();

  engine::Text* FlowerCounterText() const { return _flowerCounterText.Get(); }

 private:
  engine::Handle<engine::GameObject> _flowerCounterObject;
  engine::Handle<engine::Text> _flowerCounterText;
  engine::Handle<engine::GameObject> _container;
  engine::Handle<engine::GameObject> _flowerAnimation;
  std::function<void()> _onFinishAnimation;
};
