// Internal: the frame order, written once.
#include "engine/detail/FrameLoop.h"

#include <algorithm>
#include <optional>

#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/ProcessCore.h"
#include "engine/detail/TweenRunner.h"

namespace engine::detail {
namespace {

// Runs one frame in a fixed order and works out how long the next may wait. RunFrame advances the
// clock first, because the routines and delayed calls are given its values, and presents after the
// late updates.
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
  // Any early return added below must clear this, or later frames are refused.
  core.inFrame = true;
  core.time.Advance(delta);
  RunHooks(core, FrameStage::SampleInput);
  RunHooks(core, FrameStage::DispatchInput);
  core.world.StartAndUpdate();
  // Drained before the routines, so they see what posted actions changed in this frame.
  core.queue->Drain();
  core.scheduler.RunRoutines(core.time.frame);
  core.scheduler.RunInvokes(core.time.gameTime);
  core.world.LateUpdate();
  RunHooks(core, FrameStage::Present);
  core.scheduler.RunEndOfFrame();
  core.world.EndOfFrame();
  core.inFrame = false;
}

double IdleSeconds(double atMost) {
  ProcessCore& core = Core();
  if (TweenRunner::Current().HasTweens() || !core.queue->IsEmpty()) {
    return 0;
  }
  const std::optional<double> due = core.scheduler.SecondsUntilDue(
      Time::GameTimeAsDouble(), Time::RealtimeSinceStartupAsDouble(), Time::TimeScale());
  // With a limit of 0.5, a wait due in 0.2 gives 0.2; one due in 3, or none, gives 0.5.
  return std::min(due.value_or(atMost), atMost);
}

void SendApplicationQuit() {
  Core().world.Broadcast(World::Notice::Quit, false);
  Core().application.quitting.InvokeLoggingErrors();
}

}  // namespace engine::detail
