// Reading our clip format, bounded where it enters, and loading clips by key.
#include "engine/VideoClip.h"

#include <atomic>
#include <stdexcept>

#include "engine/ColorUtility.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace engine {
namespace {

// Turns JSON into an immutable clip, or into a failure that names its cause. FromJson checks the
// length and frame size, then reads each layer and its keys through small helpers that throw by
// way of Fault, so the first fault ends the read. LoadAsync wraps this for callers: it fetches the
// asset, waits for the next frame and converts exceptions from parsing into a Failed handle. The
// constructor and destructor keep a count of living clips.
constexpr std::size_t kMaxItems = 256;
constexpr double kMaxLength = 60;
constexpr int kMaxSide = 2048;

// Atomic, so clips may be made and dropped on different threads without losing a count.
std::atomic<int>& Live() {
  static std::atomic<int> live{0};
  return live;
}

[[noreturn]] void Fault(const std::string& what) {
  throw std::invalid_argument(what);
}

// The result refers into `json` and is valid only as long as that is. The check comes first so
// that a missing member gives a fault with its name.
const nlohmann::json& Member(const nlohmann::json& json, const char* name) {
  if (!json.is_object() || !json.contains(name)) {
    Fault(std::string("no \"") + name + "\"");
  }
  return json.at(name);
}

double Number(const nlohmann::json& json, const char* name) {
  const nlohmann::json& value = Member(json, name);
  if (!value.is_number()) {
    Fault(std::string("\"") + name + "\" is no number");
  }
  return value.get<double>();
}

Vector2 Pair(const nlohmann::json& value, const char* name) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    Fault(std::string("\"") + name + "\" is no pair of numbers");
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

// Used for layers, points and keys alike, so the limit holds for each list on its own. Refusing
// empty lists matters later: VideoFrame::Sample takes the front key of a layer without checking.
const nlohmann::json& List(const nlohmann::json& json, const char* name) {
  const nlohmann::json& value = Member(json, name);
  if (!value.is_array() || value.empty() || value.size() > kMaxItems) {
    Fault(std::string("\"") + name + "\" is no list of 1 to 256 entries");
  }
  return value;
}

// Every field has to be present; the defaults in VideoClipKey do not stand in for a missing one.
VideoClipKey ReadKey(const nlohmann::json& json) {
  VideoClipKey key;
  key.time = Number(json, "time");
  key.position = Pair(Member(json, "position"), "position");
  key.scale = Pair(Member(json, "scale"), "scale");
  key.rotation = static_cast<float>(Number(json, "rotation"));
  const nlohmann::json& colour = Member(json, "colour");
  // The type test has to come first, since get<std::string> throws the JSON library's own error on
  // anything but a string.
  if (!colour.is_string() || !ColorUtility::TryParseHtmlString(colour.get<std::string>(), key.colour)) {
    Fault("\"colour\" is no HTML colour");
  }
  key.alpha = static_cast<float>(Number(json, "alpha"));
  const nlohmann::json& ease = Member(json, "ease");
  // A value that is not a string equals neither word, so it is refused here too.
  if (ease != "linear" && ease != "easeInOut") {
    Fault("\"ease\" is neither linear nor easeInOut");
  }
  key.eased = ease == "easeInOut";
  return key;
}

VideoClipLayer ReadLayer(const nlohmann::json& json) {
  VideoClipLayer layer;
  const nlohmann::json& name = Member(json, "name");
  // The name must exist, but one that is not a string is taken as empty.
  layer.name = name.is_string() ? name.get<std::string>() : std::string();
  const nlohmann::json& shape = Member(json, "shape");
  if (shape == "ellipse" || shape == "roundedRect") {
    layer.shape = shape == "ellipse" ? VideoClipLayer::Shape::Ellipse : VideoClipLayer::Shape::RoundedRect;
    layer.size = Pair(Member(json, "size"), "size");
    // Only this shape has a radius in the file; the others keep 0.
    if (layer.shape == VideoClipLayer::Shape::RoundedRect) {
      layer.radius = static_cast<float>(Number(json, "radius"));
    }
  } else if (shape == "polygon") {
    layer.shape = VideoClipLayer::Shape::Polygon;
    for (const nlohmann::json& point : List(json, "points")) {
      layer.points.push_back(Pair(point, "points"));
    }
  } else {
    Fault("layer " + layer.name + ": unknown shape");
  }
  for (const nlohmann::json& key : List(json, "keys")) {
    layer.keys.push_back(ReadKey(key));
    // Comparing with the key just before is enough to keep the whole list sorted. Equal times
    // pass: times 0, 1, 1, 2 are accepted and make a jump at 1, while 0, 2, 1 fails at the third
    // key.
    if (layer.keys.size() > 1 && layer.keys.back().time < layer.keys[layer.keys.size() - 2].time) {
      Fault("layer " + layer.name + ": keys out of time order");
    }
  }
  return layer;
}

}  // namespace

VideoClip::VideoClip(double length, int width, int height, std::vector<VideoClipLayer> layers)
    : length_(length), width_(width), height_(height), layers_(std::move(layers)) {
  ++Live();
}

// Copying is deleted, so each count taken in the constructor is given back exactly once.
VideoClip::~VideoClip() {
  --Live();
}

int VideoClip::LiveCount() {
  return Live().load();
}

std::shared_ptr<const VideoClip> VideoClip::FromJson(const nlohmann::json& json) {
  const double length = Number(json, "length");
  // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
  if (!(length > 0 && length <= kMaxLength)) {
    Fault("\"length\" is outside (0, 60] seconds");
  }
  // Read as double and range-checked before the cast to int below, which drops fractions: 640.5
  // becomes 640, while 0.5 and 2048.5 are refused.
  const double width = Number(json, "width");
  const double height = Number(json, "height");
  if (!(width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide)) {
    Fault("the frame is outside 1 to 2048 pixels");
  }
  std::vector<VideoClipLayer> layers;
  for (const nlohmann::json& layer : List(json, "layers")) {
    layers.push_back(ReadLayer(layer));
  }
  return std::make_shared<const VideoClip>(length, static_cast<int>(width), static_cast<int>(height),
                                           std::move(layers));
}

// Leaves the error empty, as Failed leaves the clip null; the status tells which one to read.
VideoClipHandle VideoClipHandle::Succeeded(std::string key, std::shared_ptr<const VideoClip> clip) {
  VideoClipHandle handle;
  handle.key_ = std::move(key);
  handle.status_ = VideoClipStatus::Succeeded;
  handle.clip_ = std::move(clip);
  return handle;
}

VideoClipHandle VideoClipHandle::Failed(std::string key, std::string error) {
  VideoClipHandle handle;
  handle.key_ = std::move(key);
  handle.status_ = VideoClipStatus::Failed;
  handle.error_ = std::move(error);
  return handle;
}

// The key is taken by value because it is used again after the co_await, when a caller's string
// could be gone.
Task<VideoClipHandle> VideoClips::LoadAsync(std::string key) {
  const AssetOperation operation = Assets::Load(key);
  // A load never completes within the call that asked for it.
  // Completes in the next frame, whatever the loader thread's pace, so a run plays the same every time; a
  // clip is a few kilobytes, so holding that frame for the rest of its read costs nothing.
  co_await NextFrame();
  operation.Wait();
  if (operation.Status() != AssetStatus::Succeeded) {
    co_return VideoClipHandle::Failed(key, operation.Error());
  }
  try {
    const std::optional<nlohmann::json> json = operation.Json();
    if (!json) {
      // Thrown inside the try so that unparsable text ends in the same handler as a malformed
      // clip.
      throw std::invalid_argument("not JSON");
    }
    co_return VideoClipHandle::Succeeded(key, VideoClip::FromJson(*json));
  } catch (const std::exception& error) {
    // Catches the JSON library's exceptions as well as those from Fault. The same text serves the
    // log and the handle, for example: malformed clip: no "keys".
    const std::string why = std::string("malformed clip: ") + error.what();
    Log::Error("The video clip " + key + " is a " + why);
    co_return VideoClipHandle::Failed(key, why);
  }
}

}  // namespace engine
