// Sizes its own element to what its content needs (a label to its text, a list to its rows).
#pragma once

#include "engine/Component.h"
#include "engine/LayoutElement.h"

namespace engine {

enum class FitMode {
  Unconstrained,  // leaves the size alone
  MinSize,
  PreferredSize,
};

class ContentSizeFitter final : public Component, public ILayoutController {
 public:
  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode fit) { fit_[0] = fit; }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode fit) { fit_[1] = fit; }

  void SetLayout(int axis) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
