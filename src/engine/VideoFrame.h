// Rasterising one frame of a video clip: every layer's keys interpolated at a time, its shape filled over the
// frame in order, without smoothing, so equal keys give equal pixels.
#pragma once

#include "engine/Texture2D.h"
#include "engine/VideoClip.h"

namespace engine {

class VideoFrame {
 public:
  // The clip at `time` seconds (held within its length) into a texture of the clip's frame size, on
  // transparent black.
  static Texture2D Render(const VideoClip& clip, double time);
  // The same into a texture of `width` × `height`: the picture scaled to fit, keeping its proportions, and
  // centred, so a small target costs only its own pixels.
  static Texture2D Render(const VideoClip& clip, double time, int width, int height);
  // The values of one layer at `time`: held before its first key and after its last; a key marked eased
  // moves toward the next one in and out (sine), else linearly.
  static VideoClipKey Sample(const VideoClipLayer& layer, double time);
};

}  // namespace engine
