// Key interpolation and the shape fills of clip frames.
#include "engine/VideoFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Lerp(float a, float b, float u) {
  return a + (b - a) * u;
}

// Whether the point (in the layer's own unscaled space, centred on its position) lies inside the shape.
bool Inside(const VideoClipLayer& layer, float x, float y) {
  switch (layer.shape) {
    case VideoClipLayer::Shape::Ellipse: {
      const float a = layer.size.x / 2;
      const float b = layer.size.y / 2;
      return a > 0 && b > 0 && (x * x) / (a * a) + (y * y) / (b * b) <= 1;
    }
    case VideoClipLayer::Shape::RoundedRect: {
      const float halfW = layer.size.x / 2;
      const float halfH = layer.size.y / 2;
      const float r = std::clamp(layer.radius, 0.0F, std::min(halfW, halfH));
      const float qx = std::abs(x) - (halfW - r);
      const float qy = std::abs(y) - (halfH - r);
      if (qx > r || qy > r) {
        return false;
      }
      return qx <= 0 || qy <= 0 || qx * qx + qy * qy <= r * r;
    }
    case VideoClipLayer::Shape::Polygon: {
      bool inside = false;
      const std::vector<Vector2>& p = layer.points;
      for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
          inside = !inside;
        }
      }
      return inside;
    }
  }
  return false;
}

// Half the side of a square around the position that holds the shape at this scale and any rotation.
float Reach(const VideoClipLayer& layer, const VideoClipKey& key) {
  float local = std::hypot(layer.size.x, layer.size.y) / 2;
  for (const Vector2& point : layer.points) {
    local = std::max(local, std::hypot(point.x, point.y));
  }
  return local * std::max(std::abs(key.scale.x), std::abs(key.scale.y)) + 1;
}

void Fill(const VideoClipLayer& layer, const VideoClipKey& key, Texture2D& frame) {
  const float alpha = std::clamp(key.alpha * key.colour.a, 0.0F, 1.0F);
  if (alpha <= 0 || key.scale.x == 0 || key.scale.y == 0) {
    return;
  }
  const float radians = key.rotation * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  const float reach = Reach(layer, key);
  const int left = std::max(0, static_cast<int>(std::floor(key.position.x - reach)));
  const int right = std::min(frame.Width() - 1, static_cast<int>(std::ceil(key.position.x + reach)));
  const int top = std::max(0, static_cast<int>(std::floor(key.position.y - reach)));
  const int bottom = std::min(frame.Height() - 1, static_cast<int>(std::ceil(key.position.y + reach)));
  std::vector<Color32>& pixels = frame.Pixels32();
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      // The pixel centre back into the layer's space: undo the move, the rotation, then the scale.
      const float dx = static_cast<float>(column) + 0.5F - key.position.x;
      const float dy = static_cast<float>(row) + 0.5F - key.position.y;
      const float x = (dx * cosine + dy * sine) / key.scale.x;
      const float y = (-dx * sine + dy * cosine) / key.scale.y;
      if (!Inside(layer, x, y)) {
        continue;
      }
      // Clip rows count from the top; texture rows from the bottom.
      Color32& pixel = pixels[static_cast<std::size_t>(frame.Height() - 1 - row) * frame.Width() + column];
      const auto over = [alpha](std::uint8_t under, float colour) {
        return static_cast<std::uint8_t>(std::lround(Lerp(static_cast<float>(under), colour * 255, alpha)));
      };
      pixel.r = over(pixel.r, key.colour.r);
      pixel.g = over(pixel.g, key.colour.g);
      pixel.b = over(pixel.b, key.colour.b);
      pixel.a = static_cast<std::uint8_t>(std::lround(Lerp(static_cast<float>(pixel.a), 255, alpha)));
    }
  }
}

}  // namespace

VideoClipKey VideoFrame::Sample(const VideoClipLayer& layer, double time) {
  const std::vector<VideoClipKey>& keys = layer.keys;
  if (time <= keys.front().time) {
    return keys.front();
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const VideoClipKey& a = keys[i];
    const VideoClipKey& b = keys[i + 1];
    if (time > b.time) {
      continue;
    }
    const double span = b.time - a.time;
    float u = span > 0 ? static_cast<float>((time - a.time) / span) : 1.0F;
    if (a.eased) {
      u = 0.5F - 0.5F * std::cos(std::numbers::pi_v<float> * u);
    }
    VideoClipKey key = a;
    key.time = time;
    key.position = {Lerp(a.position.x, b.position.x, u), Lerp(a.position.y, b.position.y, u)};
    key.scale = {Lerp(a.scale.x, b.scale.x, u), Lerp(a.scale.y, b.scale.y, u)};
    key.rotation = Lerp(a.rotation, b.rotation, u);
    key.colour = {Lerp(a.colour.r, b.colour.r, u), Lerp(a.colour.g, b.colour.g, u),
                  Lerp(a.colour.b, b.colour.b, u), Lerp(a.colour.a, b.colour.a, u)};
    key.alpha = Lerp(a.alpha, b.alpha, u);
    return key;
  }
  return keys.back();
}

Texture2D VideoFrame::Render(const VideoClip& clip, double time) {
  Texture2D frame(clip.Width(), clip.Height());
  const double at = std::clamp(time, 0.0, clip.Length());
  for (const VideoClipLayer& layer : clip.Layers()) {
    Fill(layer, Sample(layer, at), frame);
  }
  return frame;
}

}  // namespace engine
