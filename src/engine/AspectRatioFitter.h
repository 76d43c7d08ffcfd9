// Keeps its element at a width-to-height ratio (square board, round badge), sized from one side or the
// parent.
#pragma once

#include "engine/Component.h"
#include "engine/LayoutElement.h"

namespace engine {

enum class AspectMode {
  None,
  WidthControlsHeight,  // height := width / ratio
  HeightControlsWidth,  // width := height × ratio
  FitInParent,          // the largest such rectangle inside the parent, centred
  EnvelopeParent,       // the smallest such rectangle covering the parent, centred
};

class AspectRatioFitter final : public Component, public ILayoutController {
 public:
  AspectMode Mode() const { return mode_; }
  void SetMode(AspectMode mode) { mode_ = mode; }
  // Width over height, above 0; 1 by default.
  float AspectRatio() const { return ratio_; }
  void SetAspectRatio(float ratio);

  void SetLayout(int axis) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  AspectMode mode_ = AspectMode::None;
  float ratio_ = 1;
};

}  // namespace engine
