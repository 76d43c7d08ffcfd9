// The touch blocker's requests, its late step and the blocking object.
#include "shell/TouchBlocker.h"

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace {

struct TouchBlockerStatics {
  engine::Handle<TouchBlocker> instance;
  // Real seconds since start-up; shared by all requests, the last positive one setting it.
  float requiredDisablingUntilTime = 0;
};

TouchBlockerStatics& Statics() {
  return engine::Process::Current().State<TouchBlockerStatics>();
}

}  // namespace

void TouchBlocker::RequestDisable(float time) {
  TouchBlockerStatics& statics = Statics();
  if (time > 0) {
    statics.requiredDisablingUntilTime = engine::Time::RealtimeSinceStartup() + time;
  }
  TouchBlocker* blocker = statics.instance.Get();
  if (blocker == nullptr || blocker->requireDisable_) {
    return;
  }
  blocker->requireDisable_ = true;
  if (engine::GameObject* block = blocker->BlockObject()) {
    block->SetActive(true);
  }
}

bool TouchBlocker::IsLocked() {
  const TouchBlocker* blocker = Statics().instance.Get();
  if (blocker == nullptr) {
    return false;
  }
  const engine::GameObject* block = blocker->BlockObject();
  return (block != nullptr && block->ActiveSelf()) || blocker->requireDisable_;
}

TouchBlocker& TouchBlocker::Create(engine::GameObject* parent) {
  engine::GameObject& root = engine::GameObject::Create("TouchBlocker", parent);
  root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  engine::GameObject& block = engine::GameObject::Create("BlockObject", &root);
  engine::RectTransform::Of(block).Stretch();
  block.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
  block.SetActive(false);
  auto& blocker = root.AddComponent<TouchBlocker>();
  blocker.SetBlockObject(&block);
  return blocker;
}

void TouchBlocker::Awake() {
  Statics().instance = this;
}

void TouchBlocker::LateUpdate() {
  // The object goes down one late step after the request ended, so a one-frame request covers the next
  // frame's updates too.
  if (!requireDisable_) {
    if (engine::GameObject* block = BlockObject()) {
      block->SetActive(false);
    }
  }
  if (engine::Time::RealtimeSinceStartup() > Statics().requiredDisablingUntilTime) {
    requireDisable_ = false;
  }
}
