// Pulls its object from where it started toward another object by a weight that is normally animated.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

class PositionConstraint : public engine::Component {
 public:
  // 0 keeps the start position, 1 sits on the source; held between them.
  float weight = 0;

  engine::RectTransform* Source() const { return source_.Get(); }
  void SetSource(engine::RectTransform* source) { source_ = source; }

 protected:
  // Takes the object's position as the start.
  void Start() override;
  // Places the object at start + (source − start) × weight while a source is set.
  void Update() override;

 private:
  engine::Handle<engine::RectTransform> source_;
  engine::Vector2 startPosition_;
};
