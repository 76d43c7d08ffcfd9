// The calendar level's candy flower: one at a time on an unfound cell; a word through it flies a flower to
// the counter, adds a candy to the day being played and puts the next flower down at once.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/ExtraWordsItemController.h"

class FlowerController : public ExtraWordsItemController {
 public:
  static constexpr std::string_view kAnimatedFlower = "Prefabs/AnimatedFlower";
  static constexpr std::string_view kFlowerCageItem = "Prefabs/FlowerCageItem";
  static constexpr std::string_view kFlowerCountPrefab = "Prefabs/FlowerCountPrefab";
  // The flight's clip; the candy lands at 0.9 of it.
  static constexpr float kFlightSeconds = 1;

  // Registers the three templates; once per run.
  static void RegisterTemplates();

  void Init(GameDialog& gameDialog, bool itemIsRegenerating) override;
  void Reset() override;
  void OnFindCageWithItem(GameCellBase& cell) override;
  void CustomGenerateItem() override;

  engine::Text* CounterText() const { return _flowerCounterText.Get(); }

 private:
  static std::shared_ptr<const engine::AnimatorController> FlightController();
  void Move(engine::GameObject& flying, GameCellBase& from, engine::RectTransform* to,
            std::function<void()> onFinish);
  void OnFinish();

  std::string _flowerAnimationResources;
  engine::Handle<engine::GameObject> _flowerCounterObject;
  engine::Handle<engine::Text> _flowerCounterText;
  engine::Handle<engine::GameObject> _flowerAnimation;
  engine::Handle<engine::GameObject> _container;
  std::function<void()> _onFinishAnimation;
};
