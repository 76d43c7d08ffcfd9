// Transitions driven by an object's animation.
#include "shell/ObjectTransformator.h"

#include <algorithm>

#include "core/Console.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"

// Slides an object from its current position to a target, with the two progress fields as the only
// link to the animation. StartTransition resets them and records both end points, and Update then
// recomputes the position from them each frame. Reaching the target does not run the finish
// action; only a call to Finish does.
void ObjectTransformator::StartTransition(engine::Vector2 target, std::function<void()> onFinish, float delay,
                                          bool manualControl) {
  animationProgressX = 0;
  animationProgressY = 0;
  transitionActive_ = true;
  transformPositionFrom_ = engine::RectTransform::Of(gameObject()).Position();
  transformPositionTo_ = target;
  onFinishAction_ = std::move(onFinish);
  if (manualControl) {
    return;
  }
  auto* animator = GetComponent<engine::Animator>();
  if (animator == nullptr) {
    Debugging::Console::LogError(
        "ObjectTransformator on '" + gameObject().Name() +
        "' has no Animator to play its transition; add one or start it with manual control");
    return;
  }
  animator->SetTrigger("PrepareTransformation");
  // The delayed call holds a handle because the animator may be destroyed before the delay ends.
  engine::Handle<engine::Animator> handle(animator);
  Invoke("Transformation", delay, [handle] {
    if (handle) {
      handle->SetTrigger("Transformation");
    }
  });
}

void ObjectTransformator::Finish() {
  if (onFinishAction_) {
    onFinishAction_();
  }
}

void ObjectTransformator::Update() {
  if (!transitionActive_) {
    return;
  }
  // Each axis is interpolated separately: from x 100 to x 300, a progress of 0.25 gives 150,
  // whatever y does.
  const engine::Vector2 from = transformPositionFrom_;
  const engine::Vector2 to = transformPositionTo_;
  engine::RectTransform::Of(gameObject())
      .SetPosition({from.x + (to.x - from.x) * std::clamp(animationProgressX, 0.0F, 1.0F),
                    from.y + (to.y - from.y) * std::clamp(animationProgressY, 0.0F, 1.0F)});
}
