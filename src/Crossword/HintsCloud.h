// An empty holder of a hint cloud's fade group; nothing uses it.
#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class HintsCloud : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> _canvasGroup;
};
