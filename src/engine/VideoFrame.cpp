// Key interpolation and the shape fills of clip frames.
#include "engine/VideoFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Draws a clip at one moment into a texture, pixel by pixel on the CPU. Render clamps the time and
// goes through the layers in order; Sample blends the two keys around that time into one, and Fill
// paints the shape over what earlier layers left. Polygons are filled between edge crossings,
// other shapes by mapping pixel centres back into the layer's space. Coordinates have y growing
// downwards until PixelAt flips the row. Drawing at another size changes only the sampled key, so
// the same Fill serves both.
float Lerp(float a, float b, float u) {
  return a + (b - a) * u;
}

// Whether the point (in the layer's own unscaled space, centred on its position) lies inside an ellipse or
// a rounded rectangle; polygons fill by scanline instead.
bool Inside(const VideoClipLayer& layer, float x, float y) {
  switch (layer.shape) {
    case VideoClipLayer::Shape::Ellipse: {
      const float a = layer.size.x / 2;
      const float b = layer.size.y / 2;
      // The tests for a and b come before the divisions, so an ellipse without width or height
      // covers nothing.
      return a > 0 && b > 0 && (x * x) / (a * a) + (y * y) / (b * b) <= 1;
    }
    case VideoClipLayer::Shape::RoundedRect: {
      const float halfW = layer.size.x / 2;
      const float halfH = layer.size.y / 2;
      const float r = std::clamp(layer.radius, 0.0F, std::min(halfW, halfH));
      // Distances past the straight part of each side; only where both are positive does the
      // corner circle decide. For a 40 by 20 box with radius 5, the point (18, 8) gives 3 and 3,
      // and 18 <= 25 is inside; (19.5, 9.5) gives 4.5 and 4.5, and 40.5 is outside.
      const float qx = std::abs(x) - (halfW - r);
      const float qy = std::abs(y) - (halfH - r);
      if (qx > r || qy > r) {
        return false;
      }
      return qx <= 0 || qy <= 0 || qx * qx + qy * qy <= r * r;
    }
    case VideoClipLayer::Shape::Polygon:
      break;
  }
  return false;
}

// The layer's own box (unscaled, around its position): the size for ellipses and rectangles, the corners'
// extent for polygons.
void LocalBox(const VideoClipLayer& layer, float& minX, float& minY, float& maxX, float& maxY) {
  if (layer.shape != VideoClipLayer::Shape::Polygon) {
    minX = -layer.size.x / 2;
    maxX = layer.size.x / 2;
    minY = -layer.size.y / 2;
    maxY = layer.size.y / 2;
    return;
  }
  minX = maxX = layer.points.front().x;
  minY = maxY = layer.points.front().y;
  for (const Vector2& point : layer.points) {
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y);
    maxY = std::max(maxY, point.y);
  }
}

// Where one layer sits on the frame, with the sine and cosine worked out once per fill. Scaling
// comes before turning, so unequal scales stretch along the layer's own axes. As y grows
// downwards, a positive angle turns clockwise on screen: at 90 degrees (1, 0) goes to (0, 1),
// below the centre.
struct Placement {
  Vector2 position;
  Vector2 scale;
  float cosine = 1;
  float sine = 0;

  // A point of the layer's space on the frame: scaled, turned, then moved.
  Vector2 ToFrame(float x, float y) const {
    const float sx = x * scale.x;
    const float sy = y * scale.y;
    return {position.x + sx * cosine - sy * sine, position.y + sx * sine + sy * cosine};
  }
};

// Channel values are never negative, so adding a half and truncating rounds them (halves up).
std::uint8_t Round(float value) {
  return static_cast<std::uint8_t>(value + 0.5F);
}

// `alpha` already contains the colour's own alpha, multiplied in by Fill, so colour.a is not read
// here. A full alpha overwrites the pixel; otherwise each channel moves toward the new value: 100
// under a full channel at alpha 0.5 gives 177.5, stored as 178.
void Blend(Color32& pixel, const Color& colour, float alpha) {
  if (alpha >= 1) {
    pixel = {Round(colour.r * 255), Round(colour.g * 255), Round(colour.b * 255), 255};
    return;
  }
  const auto over = [alpha](std::uint8_t under, float value) {
    return Round(Lerp(static_cast<float>(under), value * 255, alpha));
  };
  pixel.r = over(pixel.r, colour.r);
  pixel.g = over(pixel.g, colour.g);
  pixel.b = over(pixel.b, colour.b);
  pixel.a = Round(Lerp(static_cast<float>(pixel.a), 255, alpha));
}

// Column and row must lie inside the frame; nothing is checked here. In a frame 4 wide and 3 high,
// column 1 of clip row 0 is index 2 * 4 + 1 = 9.
Color32& PixelAt(Texture2D& frame, int column, int row) {
  // Clip rows count from the top; texture rows from the bottom.
  return frame.Pixels32()[static_cast<std::size_t>(frame.Height() - 1 - row) * frame.Width() + column];
}

// Polygons by scanline: each row's pixel centres between pairs of edge crossings (even-odd).
void FillPolygon(const VideoClipLayer& layer, const Placement& place, const Color& colour, float alpha,
                 Texture2D& frame) {
  std::vector<Vector2> corners;
  corners.reserve(layer.points.size());
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
  for (const Vector2& point : layer.points) {
    corners.push_back(place.ToFrame(point.x, point.y));
    top = std::min(top, corners.back().y);
    bottom = std::max(bottom, corners.back().y);
  }
  std::vector<float> crossings;
  // Rows outside the frame are cut off here, as PixelAt needs.
  const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(frame.Height() - 1, static_cast<int>(std::ceil(bottom)));
  for (int row = firstRow; row <= lastRow; ++row) {
    const float y = static_cast<float>(row) + 0.5F;
    crossings.clear();
    // j trails i by one and starts at the last corner, which brings in the closing edge.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Vector2& a = corners[i];
      const Vector2& b = corners[j];
      // An edge counts only if exactly one end is below the line. A level edge therefore never
      // counts, the division cannot be by zero, and a corner lying on the line is not counted
      // twice where the outline passes through it. Around a closed outline the number of crossings
      // is even.
      if ((a.y > y) != (b.y > y)) {
        crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    // Edges are met in corner order; pairing works only from left to right.
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      // A pixel is painted when its centre is at or right of the first crossing and left of the
      // second. Crossings at 2.5 and 5.5 give columns 2 to 4. Spans that share a crossing thus
      // never blend the same pixel twice.
      const int from = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5F)));
      const int to = std::min(frame.Width() - 1, static_cast<int>(std::ceil(crossings[k + 1] - 0.5F)) - 1);
      for (int column = from; column <= to; ++column) {
        Blend(PixelAt(frame, column, row), colour, alpha);
      }
    }
  }
}

void Fill(const VideoClipLayer& layer, const VideoClipKey& key, Texture2D& frame) {
  const float alpha = std::clamp(key.alpha * key.colour.a, 0.0F, 1.0F);
  // A zero scale has no area, and the way back into the layer's space below divides by it.
  if (alpha <= 0 || key.scale.x == 0 || key.scale.y == 0) {
    return;
  }
  const float radians = key.rotation * std::numbers::pi_v<float> / 180;
  const Placement place{key.position, key.scale, std::cos(radians), std::sin(radians)};
  if (layer.shape == VideoClipLayer::Shape::Polygon) {
    FillPolygon(layer, place, key.colour, alpha, frame);
    return;
  }
  // The frame box of the layer's turned box: only those pixels can be inside.
  float minX = 0;
  float minY = 0;
  float maxX = 0;
  float maxY = 0;
  LocalBox(layer, minX, minY, maxX, maxY);
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  // `left` and `right` still hold their extreme starting values here, so the first corner replaces
  // all four.
  float top = left;
  float bottom = right;
  // All four corners are needed: after a turn or a negative scale, any of them can be the
  // outermost.
  for (const Vector2 corner :
       {Vector2{minX, minY}, Vector2{maxX, minY}, Vector2{minX, maxY}, Vector2{maxX, maxY}}) {
    const Vector2 at = place.ToFrame(corner.x, corner.y);
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  // Floor and ceil widen the box to whole pixels; Inside still decides about each one.
  const int firstColumn = std::max(0, static_cast<int>(std::floor(left)));
  const int lastColumn = std::min(frame.Width() - 1, static_cast<int>(std::ceil(right)));
  const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(frame.Height() - 1, static_cast<int>(std::ceil(bottom)));
  // What one column to the right on the frame means in the layer's space. Without rotation and at
  // scale 2 that is half a unit in x and none in y.
  const float stepX = place.cosine / key.scale.x;
  const float stepY = -place.sine / key.scale.y;
  for (int row = firstRow; row <= lastRow; ++row) {
    // The row's first pixel centre back into the layer's space (undo the move, the rotation, then the
    // scale); each next pixel moves it by one step.
    const float dx = static_cast<float>(firstColumn) + 0.5F - key.position.x;
    const float dy = static_cast<float>(row) + 0.5F - key.position.y;
    float x = (dx * place.cosine + dy * place.sine) / key.scale.x;
    float y = (-dx * place.sine + dy * place.cosine) / key.scale.y;
    Color32* pixel = &PixelAt(frame, firstColumn, row);
    // Pixel pointer and layer point must advance together, also past pixels that are not painted.
    for (int column = firstColumn; column <= lastColumn; ++column, ++pixel, x += stepX, y += stepY) {
      if (Inside(layer, x, y)) {
        Blend(*pixel, key.colour, alpha);
      }
    }
  }
}

}  // namespace

// Needs at least one key, and keys in time order. Before the first key and after the last, that
// key holds unchanged; a layer with a single key looks the same throughout.
VideoClipKey VideoFrame::Sample(const VideoClipLayer& layer, double time) {
  const std::vector<VideoClipKey>& keys = layer.keys;
  if (time <= keys.front().time) {
    return keys.front();
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const VideoClipKey& a = keys[i];
    const VideoClipKey& b = keys[i + 1];
    // Skips to the first pair whose later key is not before `time`. Where two keys share a time,
    // that exact moment still shows the first of them and anything later starts from the second.
    if (time > b.time) {
      continue;
    }
    const double span = b.time - a.time;
    float u = span > 0 ? static_cast<float>((time - a.time) / span) : 1.0F;
    // The earlier key's flag shapes the whole stretch. Between keys at 1 and 3 seconds, 1.5 gives
    // u = 0.25, and easing turns that into about 0.146.
    if (a.eased) {
      u = 0.5F - 0.5F * std::cos(std::numbers::pi_v<float> * u);
    }
    VideoClipKey key = a;
    key.time = time;
    key.position = {Lerp(a.position.x, b.position.x, u), Lerp(a.position.y, b.position.y, u)};
    key.scale = {Lerp(a.scale.x, b.scale.x, u), Lerp(a.scale.y, b.scale.y, u)};
    // Angles are blended as plain numbers, not by the short way: 0 to 720 makes two full turns,
    // and 350 to 10 turns back by 340.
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
  // Times past the end show the clip's last moment, negative ones its first.
  const double at = std::clamp(time, 0.0, clip.Length());
  for (const VideoClipLayer& layer : clip.Layers()) {
    Fill(layer, Sample(layer, at), frame);
  }
  return frame;
}

Texture2D VideoFrame::Render(const VideoClip& clip, double time, int width, int height) {
  if (width == clip.Width() && height == clip.Height()) {
    return Render(clip, time);
  }
  Texture2D frame(width, height);
  // FromJson refuses such sizes, but the public constructor does not check them, and the ratios
  // below divide by them.
  if (clip.Width() <= 0 || clip.Height() <= 0) {
    return frame;
  }
  // The smaller ratio lets the whole clip fit without distortion, and the offset centres it. A 200
  // by 100 clip in a 400 by 400 frame has ratios 2 and 4, so it is drawn 400 by 200 with an offset
  // of (0, 100).
  const float scale = std::min(static_cast<float>(width) / static_cast<float>(clip.Width()),
                               static_cast<float>(height) / static_cast<float>(clip.Height()));
  const Vector2 offset{(static_cast<float>(width) - static_cast<float>(clip.Width()) * scale) / 2,
                       (static_cast<float>(height) - static_cast<float>(clip.Height()) * scale) / 2};
  const double at = std::clamp(time, 0.0, clip.Length());
  for (const VideoClipLayer& layer : clip.Layers()) {
    VideoClipKey key = Sample(layer, at);
    // With those numbers the clip's centre (100, 50) lands on (200, 200), the centre of the frame.
    key.position = {key.position.x * scale + offset.x, key.position.y * scale + offset.y};
    // Sizes, radii and corners are in the layer's unscaled units, so enlarging the key's scale
    // enlarges them all and the clip's own layers stay untouched.
    key.scale = {key.scale.x * scale, key.scale.y * scale};
    Fill(layer, key, frame);
  }
  return frame;
}

}  // namespace engine
