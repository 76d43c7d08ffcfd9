// Makes economy changes visible: writes the change, then flies up to seven item icons between a point and
// the live counter of the item, which counts the shares as they land. Requests queue and play in order.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "lang/DateTime.h"
#include "shell/AnimationPart.h"
#include "shell/ResourceItem.h"
#include "shell/ResourceView.h"

class ResourceAnimator : public engine::Component {
 public:
  static constexpr float TRANSITION_TIME = 0.8F;
  // Icons per part at most.
  static constexpr int kMaxIcons = 7;

  // The change notice counters apply: (item, change, time of the change).
  static engine::Event<ResourceItem, int, lang::DateTime>& OnResourceQuantityChanged();
  // The live animator (the last created), or nullptr; valid until the end of this frame.
  static ResourceAnimator* Instance();
  // Builds the animator over `overlay`, with the fallback coin pill that changes without a live counter use.
  static ResourceAnimator& Create(engine::Canvas& overlay);

  // Writes the change (animated) and queues its flight from `fromPosition`.
  static void ChangeQuantityAnimated(ResourceItem item, int change, engine::Vector2 fromPosition,
                                     std::string_view purpose, float delay, float spawnOffset,
                                     std::function<void()> onFinish = {});
  // Writes the change and queues a flight between two points; with `updateViewAnimated` the landing icons
  // carry the notices, otherwise the write does.
  static void ChangeQuantityWithCustomAnimation(ResourceItem item, int change, engine::Vector2 fromPosition,
                                                engine::Vector2 toPosition, std::string_view purpose,
                                                bool updateViewAnimated, float delay, float spawnOffset);
  // One write of changePerStep per position, then one flight per position in order.
  static void ChangeQuantityAnimatedQuery(ResourceItem item, int changePerStep,
                                          const std::vector<engine::Vector2>& positions,
                                          std::string_view purpose, float delay);
  // Queues a flight without writing anything.
  static void AnimateResources(ResourceItem item, int quantity, engine::Vector2 fromPosition, float delay,
                               float spawnOffset, std::function<void()> onFinish = {});
  static void AnimateResourcesCustom(ResourceItem item, int quantity, engine::Vector2 fromPosition,
                                     engine::Vector2 toPosition, bool updateViewAnimated, float delay,
                                     std::function<void()> onFinish = {});
  // The visible counter of the item initialised last, or nullptr; valid until the end of this frame.
  static ResourceView* GetActualResourceView(ResourceItem item);
  // Raises the change notice stamped now (non-animated writes).
  static void UpdateViewImmediately(ResourceItem item, int change);

  // The fallback counter, used when no live counter of the item is on screen.
  void SetFallbackView(ResourceView* view) { _resourceView = view; }
  bool IsAnimating() const { return _isAnimating; }

 protected:
  void Awake() override;

 private:
  void StartPlayerIfIdle();
  engine::Routine PlayNextPart();
  engine::GameObject* MakeIcon(engine::Vector2 start, int n, float spawnOffset);

  engine::Handle<ResourceView> _resourceView;
  std::deque<AnimationPart> _animationQuery;
  std::deque<CustomAnimationPart> _customAnimationQuery;
  bool _isAnimating = false;
};
