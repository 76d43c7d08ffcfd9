// Canvas group values, kept in range.
#include "engine/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/detail/InterfaceState.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0F, 1.0F);
}

const CanvasGroup* CanvasGroup::On(const GameObject& object) {
  // Most objects have none, and the run's few enabled groups are quicker to scan than the object's
  // components.
  for (const Handle<CanvasGroup>& handle : detail::Interface().canvasGroups) {
    if (const CanvasGroup* group = handle.Get(); group != nullptr && &group->gameObject() == &object) {
      return group;
    }
  }
  return nullptr;
}

void CanvasGroup::OnEnable() {
  detail::Interface().canvasGroups.emplace_back(this);
}

void CanvasGroup::OnDisable() {
  std::erase_if(detail::Interface().canvasGroups,
                [this](const Handle<CanvasGroup>& group) { return group.Get() == this || !group; });
}

}  // namespace engine
