// Frame hooks kept per stage in the run.
#include "engine/FrameHooks.h"

#include "engine/detail/ProcessCore.h"

namespace engine {

Subscription FrameHooks::Add(FrameStage stage, std::function<void()> hook) {
  return detail::Core().frameHooks[static_cast<std::size_t>(stage)].Subscribe(std::move(hook));
}

}  // namespace engine
