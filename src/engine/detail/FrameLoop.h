// Internal: one frame of the fixed order, and the quit notice; the program loop and the scenario share them.
#pragma once

namespace engine::detail {

// Runs one frame in which `delta` unscaled seconds have passed; refused, with an error, inside a frame.
void RunFrame(double delta);
// Real seconds the program may wait before its next frame while the picture stands still: until the
// earliest known due wait or delayed call, at most `atMost`; 0 while tweens run or posted actions wait.
double IdleSeconds(double atMost);
// OnApplicationQuit to every enabled component of an active object.
void SendApplicationQuit();

}  // namespace engine::detail
