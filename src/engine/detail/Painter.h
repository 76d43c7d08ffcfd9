// Internal: the frame's draw list from the interface snapshot; reads the tree and changes nothing in it.
#pragma once

#include "engine/detail/DrawList.h"
#include "engine/detail/InterfaceTree.h"

namespace engine::detail {

class Painter {
 public:
  static void Paint(const InterfaceSnapshot& snapshot, DrawList& list);
};

}  // namespace engine::detail
