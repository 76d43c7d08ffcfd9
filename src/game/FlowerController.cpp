// The flower's templates, its placement on a random unfound cell, its flight to the counter and the day's
// candy count.
#include "game/FlowerController.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "game/GameCellBase.h"
#include "game/GameDialog.h"
#include "game/GameGrid.h"
#include "shell/DataManager.h"
#include "shell/PositionConstraint.h"

namespace {

namespace pal = engine::palette;

// Keeps a flower on a random unfound cell and turns a collected one into a candy for the calendar
// day. Init registers the templates and puts up the counter; CustomGenerateItem places the flower.
// When a word collects it, the base removes the item, Move sends an animated copy towards the
// counter and OnFinish runs the stored callback that saves and shows the new count. One flight is
// tracked at a time, so a new flight or a Reset first lands the one under way. This share of the
// clip is both where its curves end and when the candy is counted.
constexpr float kFinishShare = 0.9F;

// The flower picture on `object`, centred at the given size.
void Flower(engine::GameObject& object, float size) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.SetSprite("flower");
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  engine::RectTransform::Of(object).Place({0.5F, 0.5F}, {0, 0}, {size, size});
}

void WriteCount(const engine::Handle<engine::Text>& text, int count) {
  if (engine::Text* label = text.Get()) {
    label->SetText(std::to_string(count));
  }
}

}  // namespace

void FlowerController::RegisterTemplates() {
  // One template name answers for all three, since they are registered together.
  if (engine::Templates::Contains(kFlowerCageItem)) {
    return;
  }
  engine::Templates::Register(std::string(kFlowerCageItem),
                              [](engine::GameObject& root) { Flower(root, 120); });
  engine::Templates::Register(std::string(kAnimatedFlower), [](engine::GameObject& root) {
    Flower(root, 120);
    root.AddComponent<PositionConstraint>();
    root.AddComponent<engine::Animator>().SetController(FlightController());
  });
  // Where a regular level shows its number, which a calendar level leaves empty.
  engine::Templates::Register(std::string(kFlowerCountPrefab), [](engine::GameObject& root) {
    auto& pill = root.AddComponent<engine::Image>();
    pill.SetSprite("pill");
    pill.SetType(engine::ImageType::Sliced);
    pill.SetColor(pal::kCounter);
    pill.SetRaycastTarget(false);
    engine::RectTransform::Of(root).Place({0.5F, 1}, {0, -80}, {240, 100});
    engine::Text& count = engine::Widgets::CreateText(root, "Count", "0", {.fontSize = 52, .wrap = false});
    count.rectTransform().Stretch(100, 0, 20, 0);
    engine::GameObject& icon = engine::Widgets::CreateElement(root, "Icon").gameObject();
    Flower(icon, 76);
    engine::RectTransform::Of(icon).Place({0, 0.5F}, {16, 0}, {76, 76});
  });
}

std::shared_ptr<const engine::AnimatorController> FlowerController::FlightController() {
  // The static local builds the controller on the first call, and later flowers share it.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>("Flower flight", kFlightSeconds);
    // Both curves end at 0.9 of the clip, the moment Move schedules OnFinish: the constraint's
    // weight has then reached 1 and the flower has shrunk to 0.6 of its size.
    clip->Curve(engine::AnimationCurve::EaseInOut(0, 0, kFinishShare, 1),
                [](engine::GameObject& flower, float weight) {
                  if (auto* constraint = flower.GetComponent<PositionConstraint>()) {
                    constraint->weight = weight;
                  }
                });
    clip->Curve(engine::AnimationCurve::EaseInOut(0, 1, kFinishShare, 0.6F),
                [](engine::GameObject& flower, float scale) {
                  engine::RectTransform::Of(flower).SetLocalScale(scale);
                });
    auto made = std::make_shared<engine::AnimatorController>("Flower");
    made->AddState("Idle", 0.0F);
    made->AddState("Move", clip);
    return made;
  }();
  return controller;
}

void FlowerController::Init(GameDialog& gameDialog, bool itemIsRegenerating) {
  // The base stores the dialog that CustomGenerateItem and Move read later. The templates must be
  // registered before the counter is instantiated from one of them.
  ExtraWordsItemController::Init(gameDialog, itemIsRegenerating);
  RegisterTemplates();
  _flowerAnimationResources = kAnimatedFlower;
  _extraItemCageResources = kFlowerCageItem;
  _flowerCounterObject = engine::Templates::Instantiate(kFlowerCountPrefab, &gameObject());
  if (engine::GameObject* counter = _flowerCounterObject.Get()) {
    _flowerCounterText = counter->GetComponentInChildren<engine::Text>(true);
  }
  // The counter starts from the candies already stored for the selected day, not from zero.
  WriteCount(_flowerCounterText, DataManager::GetDailyCandiesCount(CalendarDialog::SelectedCalendarDate()));
}

void FlowerController::CustomGenerateItem() {
  GameDialog* dialog = _gameDialog.Get();
  GameGrid* grid = dialog != nullptr ? dialog->GetGameGrid() : nullptr;
  if (grid == nullptr) {
    return;
  }
  std::vector<GameCellBase*> candidates;
  for (int x = 0; x < grid->GridDimen(); ++x) {
    for (int y = 0; y < grid->GridDimen(); ++y) {
      GameCellBase* cell = grid->CellAt(x, y);
      // Found cells are left out. A cell of the word just submitted can therefore receive the next
      // flower only if it is not marked found yet.
      if (cell != nullptr && !cell->IsFound()) {
        candidates.push_back(cell);
      }
    }
  }
  GenerateItemForRandomCage(candidates);
  // The flower is drawn under the cell's letter, which must stay readable while the flower waits on it.
  for (GameCellBase* cell : candidates) {
    if (engine::GameObject* flower = ItemOn(*cell)) {
      flower->SetSiblingIndex(0);
    }
  }
}

void FlowerController::OnFindCageWithItem(GameCellBase& cell) {
  // The base destroys the resting flower and raises _needToGenerate, which is read at the end of
  // this method.
  ExtraWordsItemController::OnFindCageWithItem(cell);
  engine::GameObject* flying = engine::Templates::Instantiate(_flowerAnimationResources, &gameObject());
  if (flying != nullptr) {
    engine::GameObject* counter = _flowerCounterObject.Get();
    // The day is taken now and captured by value, so a candy that lands after the selection has
    // changed still goes to the day it was collected on.
    const lang::DateTime day = CalendarDialog::SelectedCalendarDate();
    Move(*flying, cell, counter != nullptr ? &engine::RectTransform::Of(*counter) : nullptr,
         [text = _flowerCounterText, day] {
           // The count is read on landing, not on take-off. With 4 candies stored, a flight cut
           // short by a second one stores 5, and the second then stores 6. The save does not
           // depend on the counter label still being there.
           const int count = DataManager::GetDailyCandiesCount(day) + 1;
           DataManager::SetDailyCandiesCount(day, count);
           WriteCount(text, count);
         });
  }
  if (_needToGenerate) {
    CustomGenerateItem();
  }
}

void FlowerController::Move(engine::GameObject& flying, GameCellBase& from, engine::RectTransform* to,
                            std::function<void()> onFinish) {
  // A flight still under way lands at once, so that no candy is lost.
  OnFinish();
  // Stored only after the earlier flight has landed, as it would otherwise overwrite that flight's
  // callback.
  _onFinishAnimation = std::move(onFinish);
  engine::GameObject* screen = _gameDialog ? &_gameDialog->gameObject() : &gameObject();
  // The container is a point of zero size on the cell. It gives the flower a starting place that
  // does not depend on the cell's own object.
  engine::GameObject& container = engine::GameObject::Create("fromContainer", screen);
  engine::RectTransform& place = engine::RectTransform::Of(container);
  place.Place({0.5F, 0.5F}, {0, 0}, {0, 0});
  // The position is set after Place, which would otherwise put the container back at the centre.
  place.SetPosition(engine::RectTransform::Of(from.gameObject()).Position());
  place.SetLocalScale(1);
  _container = &container;
  auto& canvas = flying.AddComponent<engine::Canvas>();
  // Its own sorting order lets the flower be drawn over the board whatever its place in the
  // hierarchy.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(10);
  flying.SetParent(&container);
  engine::RectTransform::Of(flying).SetAnchoredPosition({0, 0});
  if (auto* constraint = flying.GetComponent<PositionConstraint>()) {
    constraint->SetSource(to);
  }
  _flowerAnimation = &flying;
  // The constant is the fallback when no clip can be read. At a length of 1 second the landing
  // comes after 0.9 seconds.
  float length = kFlightSeconds;
  if (auto* animator = flying.GetComponent<engine::Animator>()) {
    animator->Play("Move");
    if (const engine::AnimatorController* controller = animator->Controller()) {
      const auto clips = controller->Clips();
      if (!clips.empty() && clips.front()) {
        length = clips.front()->Length();
      }
    }
  }
  // The name must match the one OnFinish cancels, or an early landing would leave this call
  // pending and it would end the next flight too soon.
  Invoke("OnFinish", kFinishShare * length, [this] { OnFinish(); });
}

void FlowerController::OnFinish() {
  CancelInvoke("OnFinish");
  if (_onFinishAnimation) {
    // The callback is moved out and the member emptied before the call, so a repeated or nested
    // OnFinish cannot count the same candy twice. With no flight under way the method does nothing
    // harmful and may be called freely.
    std::function<void()> finish = std::move(_onFinishAnimation);
    _onFinishAnimation = nullptr;
    finish();
  }
  if (engine::GameObject* container = _container.Get()) {
    engine::Destroy(*container);
  }
  _container = nullptr;
  _flowerAnimation = nullptr;
}

void FlowerController::Reset() {
  ExtraWordsItemController::Reset();
  // Landing the flight comes before the counter is destroyed, so the last candy is saved and its
  // label can still be written.
  OnFinish();
  if (engine::GameObject* counter = _flowerCounterObject.Get()) {
    engine::Destroy(*counter);
  }
  for (auto& [cell, item] : _itemImageComponents) {
    if (engine::GameObject* flower = item.Get()) {
      engine::Destroy(*flower);
    }
  }
  // The keys are plain cell addresses and must not outlive the board they came from.
  _itemImageComponents.clear();
  _flowerCounterText = nullptr;
}
