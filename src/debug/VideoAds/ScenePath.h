// Lookups by a path of names inside the clip's own tree, as its parts are wired by name.
#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace ScenePath {

// The object at `path` ("A/B/C"), whose first name must be `anchor`'s own and the rest its descendants',
// inactive ones included; nullptr when a name does not match.
engine::GameObject* Find(engine::GameObject* anchor, std::string_view path);

}  // namespace ScenePath
