// Fades, disables or lets clicks pass through a whole subtree of the interface at once.
#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Groups nest: alphas multiply, and a subtree is interactable or blocks raycasts only when every group above
// it up to the first one that ignores its parents does.
class CanvasGroup final : public Component {
 public:
  // 0 to 1, multiplied into every graphic below; 1 by default.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Selectables below (buttons, sliders, fields) stop reacting and look disabled when false.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Graphics below are skipped by hit tests when false, so clicks reach what lies beneath.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  // Starts a new nesting here: the groups above no longer count.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  // The enabled group on `object`, or nullptr; valid until the end of this frame.
  static const CanvasGroup* On(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
