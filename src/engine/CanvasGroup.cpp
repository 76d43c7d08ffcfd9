// Canvas group values, kept in range.
#include "engine/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/detail/InterfaceState.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0F, 1.0F);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  blocksRaycasts_ = blocks;
  detail::ForgetHitSnapshot();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  ignoreParentGroups_ = ignore;
  detail::ForgetHitSnapshot();
}

const CanvasGroup* CanvasGroup::On(const GameObject& object) {
  // Most objects have none, which the object's kept lookup answers at once; for the others the run's few
  // enabled groups are scanned.
  if (object.GetComponent<CanvasGroup>() == nullptr) {
    return nullptr;
  }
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
