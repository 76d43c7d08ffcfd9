// A video clip of our own format: a length, a frame size and layers of shapes whose position, scale,
// rotation, colour and alpha are keyframed. Loaded by key through Assets, completing on a later frame, and
// able to fail; a loaded clip lives while a handle or a player holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Color.h"
#include "engine/Task.h"
#include "engine/Vector2.h"

namespace engine {

struct VideoClipKey {
  double time = 0;
  Vector2 position;
  Vector2 scale{1, 1};
  // Degrees, clockwise on screen.
  float rotation = 0;
  Color colour{1, 1, 1, 1};
  float alpha = 1;
  // Eased in and out toward the next key; linear otherwise.
  bool eased = false;
};

struct VideoClipLayer {
  enum class Shape { Ellipse, RoundedRect, Polygon };
  std::string name;
  Shape shape = Shape::Ellipse;
  // Ellipse and rounded rectangle: the unscaled size, centred on the position.
  Vector2 size;
  float radius = 0;
  // Polygon: the corners around the position.
  std::vector<Vector2> points;
  // At least one, in time order.
  std::vector<VideoClipKey> keys;
};

class VideoClip {
 public:
  VideoClip(double length, int width, int height, std::vector<VideoClipLayer> layers);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  // Reads a clip's JSON; throws std::invalid_argument naming the first fault (a length outside (0, 60] s, a
  // frame outside 1 to 2048 pixels, a layer without keys, keys out of time order, an unknown shape or ease,
  // a colour that is no HTML colour, more than 256 layers or keys).
  static std::shared_ptr<const VideoClip> FromJson(const nlohmann::json& json);

  double Length() const { return length_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<VideoClipLayer>& Layers() const { return layers_; }

  // Clips alive in this process, loaded or made; tests count them to find leaks.
  static int LiveCount();

 private:
  double length_;
  int width_;
  int height_;
  std::vector<VideoClipLayer> layers_;
};

enum class VideoClipStatus { None, Succeeded, Failed };

// The outcome of one clip load: its status, the clip (while this handle holds it) and why it failed.
class VideoClipHandle {
 public:
  VideoClipHandle() = default;
  static VideoClipHandle Succeeded(std::string key, std::shared_ptr<const VideoClip> clip);
  static VideoClipHandle Failed(std::string key, std::string error);

  const std::string& Key() const { return key_; }
  VideoClipStatus Status() const { return status_; }
  const std::shared_ptr<const VideoClip>& Result() const { return clip_; }
  const std::string& Error() const { return error_; }
  // Drops this handle's hold on the clip; a player that took the clip keeps it.
  void Release() { clip_.reset(); }

 private:
  std::string key_;
  VideoClipStatus status_ = VideoClipStatus::None;
  std::shared_ptr<const VideoClip> clip_;
  std::string error_;
};

class VideoClips {
 public:
  // Loads the clip `key` (a path under data/assets/, ".clip" found without it). Completes on a later frame;
  // a missing or malformed clip completes Failed with a log line, never throws.
  static Task<VideoClipHandle> LoadAsync(std::string key);
};

}  // namespace engine
