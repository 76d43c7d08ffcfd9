// Internal: the frame order, written once.
#include "engine/detail/FrameLoop.h"

#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/detail/ProcessCore.h"

namespace engine::detail {
namespace {

void RunHooks(ProcessCore& core, FrameStage stage) {
  core.frameHooks[static_cast<std::size_t>(stage)].InvokeLoggingErrors();
}

}  // namespace

void RunFrame(double delta) {
  ProcessCore& core = Core();
  if (core.inFrame) {
    Log::Error("a frame was started inside a frame; step frames only from outside the frame loop");
    return;
  }
  core.inFrame = true;
  core.time.Advance(delta);
  RunHooks(core, FrameStage::SampleInput);
  RunHooks(core, FrameStage::DispatchInput);
  core.world.StartAndUpdate();
  core.queue->Drain();
  core.scheduler.RunRoutines(core.time.frame);
  core.scheduler.RunInvokes(core.time.gameTime);
  core.world.LateUpdate();
  RunHooks(core, FrameStage::Present);
  core.scheduler.RunEndOfFrame();
  core.world.EndOfFrame();
  core.inFrame = false;
}

void SendApplicationQuit() {
  Core().world.Broadcast(World::Notice::Quit, false);
}

}  // namespace engine::detail
