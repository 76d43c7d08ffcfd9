// Internal: a count that moves on whenever an object tree changes, so that what was read from a tree (a
// parent's rectangle, the hit tests' snapshot) can tell it is still current without looking it up again.
#pragma once

#include <cstdint>

namespace engine::detail {

// Moved on by the world whenever an object or component is made, activated, enabled, moved in the tree or
// destroyed; the object trees live on the main thread only.
inline std::uint64_t treeVersion = 1;

}  // namespace engine::detail
