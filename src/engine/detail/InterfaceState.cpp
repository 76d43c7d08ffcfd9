// Internal: the run's interface state and the frame hooks it adds.
#include "engine/detail/InterfaceState.h"

#include "engine/Process.h"

namespace engine::detail {

InterfaceState::InterfaceState() = default;

InterfaceState& Interface() {
  return Process::Current().State<InterfaceState>();
}

}  // namespace engine::detail
