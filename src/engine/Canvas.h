// The root of an interface tree drawn over the screen, or a nested layer that sorts on its own.
#pragma once

#include "engine/Component.h"

namespace engine {

// A Canvas on an object without a Canvas above it is a root canvas: its rectangle covers the screen in
// canvas space and the elements below it are drawn and hit-tested. Root canvases, and nested ones with
// OverrideSorting, are layers drawn in ascending SortingOrder (equal orders in creation order); a later layer
// is drawn over and hit-tested before an earlier one. A nested canvas without OverrideSorting is part of the
// layer above it.
class Canvas final : public Component {
 public:
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // No Canvas above this one.
  bool IsRootCanvas() const;
  // The root canvas this one belongs to (itself for a root); valid while that object lives.
  Canvas& RootCanvas();
  // Screen pixels per canvas unit.
  float ScaleFactor() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
