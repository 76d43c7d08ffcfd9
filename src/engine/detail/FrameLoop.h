// Internal: one frame of the fixed order, and the quit notice; the program loop and the scenario share them.
#pragma once

namespace engine::detail {

// Runs one frame in which `delta` unscaled seconds have passed; refused, with an error, inside a frame.
void RunFrame(double delta);
// OnApplicationQuit to every enabled component of an active object.
void SendApplicationQuit();

}  // namespace engine::detail
