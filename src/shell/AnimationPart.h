// One queued flight of the resource animator: an item, where its icons leave from (or fly to, for a spend),
// the change, the stagger and scatter, the time of the change and the call at the end.
#pragma once

#include <functional>

#include "engine/Time.h"
#include "engine/Vector2.h"
#include "lang/DateTime.h"
#include "shell/ResourceItem.h"

class AnimationPart {
 public:
  AnimationPart(ResourceItem item, engine::Vector2 fromPosition, int quantity, float delay, float spawnOffset,
                std::function<void()> onFinish)
      : Item(item),
        FromPosition(fromPosition),
        Quantity(quantity),
        Delay(delay),
        OnFinish(std::move(onFinish)),
        TimeStamp(engine::Time::Now()),
        SpawnOffset(spawnOffset) {}

  ResourceItem Item;
  engine::Vector2 FromPosition;
  int Quantity;
  float Delay;
  std::function<void()> OnFinish;
  lang::DateTime TimeStamp;  // the time of the change: the local now when the part is made
  float SpawnOffset;
};

// A flight between two given points that counts into the counters only when asked.
class CustomAnimationPart : public AnimationPart {
 public:
  CustomAnimationPart(ResourceItem item, engine::Vector2 fromPosition, engine::Vector2 toPosition,
                      bool updateView, int quantity, float delay, float spawnOffset,
                      std::function<void()> onFinish)
      : AnimationPart(item, fromPosition, quantity, delay, spawnOffset, std::move(onFinish)),
        ToPosition(toPosition),
        UpdateView(updateView) {}

  engine::Vector2 ToPosition;
  bool UpdateView;
};
