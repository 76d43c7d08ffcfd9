// A plant's experience bar: how much of the level's experience it has, and the upgrade sign once it is full.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace plant {

class PlantProgressBarView : public engine::Component {
 public:
  // A new bar under `parent`, 300 × 56, with its layout.
  static PlantProgressBarView& Create(engine::GameObject& parent);

  void Init(float current, float required, bool isUnlocked, bool isProgressMax);

  engine::Image& ProgressBarBackgroundImage() const { return *_progressBarBackgroundImage; }
  engine::Image& ProgressBarBackgroundLockedImage() const { return *_progressBarBackgroundLockedImage; }
  engine::Image& ProgressBarImage() const { return *_progressBarImage; }
  engine::Image& ProgressArrowImage() const { return *_progressArrowImage; }
  engine::Text& ProgressBarText() const { return *_progressBarText; }
  engine::Text& ProgressBarLockedText() const { return *_progressBarLockedText; }
  engine::Color ProgressBarColor() const { return _progressBarColor; }
  engine::Color ProgressBarUpgradeColor() const { return _progressBarUpgradeColor; }

 private:
  engine::Color _progressBarColor;
  engine::Color _progressBarUpgradeColor;
  engine::Handle<engine::Image> _progressBarBackgroundImage;
  engine::Handle<engine::Image> _progressBarBackgroundLockedImage;
  engine::Handle<engine::Image> _progressBarImage;
  engine::Handle<engine::Image> _progressArrowImage;
  engine::Handle<engine::Text> _progressBarText;
  engine::Handle<engine::Text> _progressBarLockedText;
};

}  // namespace plant
