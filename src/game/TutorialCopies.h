// Copies of live controls shown inside a tutorial overlay: the same look at the same place, touched by
// nothing.
#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace TutorialCopies {

// A copy of `source` (its anchors, anchored position, size and world position; its pictures and texts) under
// `parent`, pivot markers kept; no control of it is interactable and no picture catches touches.
engine::GameObject& Copy(engine::GameObject& source, engine::GameObject& parent);
// The active control (an object with a button) tagged `tag`, or nullptr.
engine::GameObject* FindWithTag(std::string_view tag);

}  // namespace TutorialCopies
