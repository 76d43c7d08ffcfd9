// The scaled reads of a texture and of its region.
#include "core/ImageDecompressor.h"

#include <algorithm>
#include <cmath>

namespace {

// The source sampled at (u, v) in its pixel space (pixel centres at +0.5), edges clamped, as a GPU's bilinear
// filter reads it.
engine::Color32 Bilinear(const engine::Texture2D& source, float u, float v) {
  // Subtracting 0.5 turns a position into an index between pixel centres: u = 2.0 gives fx = 1.5,
  // an even mix of columns 1 and 2. The clamp needs a source of at least one pixel, which the
  // public methods check first.
  const float fx = std::clamp(u - 0.5F, 0.0F, static_cast<float>(source.Width() - 1));
  const float fy = std::clamp(v - 0.5F, 0.0F, static_cast<float>(source.Height() - 1));
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  // On the last column x1 falls back to x0, so the read stays inside the source; the clamp has
  // already made tx 0 there.
  const int x1 = std::min(x0 + 1, source.Width() - 1);
  const int y1 = std::min(y0 + 1, source.Height() - 1);
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const engine::Color32 a = source.GetPixel(x0, y0);
  const engine::Color32 b = source.GetPixel(x1, y0);
  const engine::Color32 c = source.GetPixel(x0, y1);
  const engine::Color32 d = source.GetPixel(x1, y1);
  // The bytes are promoted to int before the subtraction, so a falling pair such as 200 and 100
  // gives -100 instead of wrapping. Both weights lie between 0 and 1, so the rounded result fits a
  // byte again.
  const auto mix = [&](std::uint8_t pa, std::uint8_t pb, std::uint8_t pc, std::uint8_t pd) {
    const float top = pa + (pb - pa) * tx;
    const float bottom = pc + (pd - pc) * tx;
    return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

// `source` drawn into a targetWidth × targetHeight target, read as the newWidth × newHeight pixels from
// (startX, startY); what lies outside the target stays transparent black.
engine::Texture2D ReadRendered(const engine::Texture2D& source, int targetWidth, int targetHeight, int startX,
                               int startY, int newWidth, int newHeight) {
  // The target is never built: each requested pixel is computed straight from the source, so the
  // work grows with the size of the result and not with that of the target.
  engine::Texture2D result(newWidth, newHeight);
  for (int row = 0; row < newHeight; ++row) {
    const int ty = startY + row;
    // A target height of 0 skips every row here, which also keeps the division below from meeting
    // a zero.
    if (ty < 0 || ty >= targetHeight) {
      continue;
    }
    // Maps the centre of a target row to source space. With 4 source rows and 2 target rows, row 0
    // gives 0.5 * 4 / 2 = 1.0, which Bilinear reads as halfway between source rows 0 and 1.
    const float v = (static_cast<float>(ty) + 0.5F) * static_cast<float>(source.Height()) /
                    static_cast<float>(targetHeight);
    for (int column = 0; column < newWidth; ++column) {
      const int tx = startX + column;
      if (tx < 0 || tx >= targetWidth) {
        continue;
      }
      const float u = (static_cast<float>(tx) + 0.5F) * static_cast<float>(source.Width()) /
                      static_cast<float>(targetWidth);
      result.SetPixel(column, row, Bilinear(source, u, v));
    }
  }
  return result;
}

}  // namespace

engine::Texture2D ImageDecompressor::Decompress(const engine::Texture2D& source) {
  // At equal sizes each sample lands on a pixel centre, so both blend weights are 0 and the
  // colours come through unmixed.
  return DecompressDownscaled(source, source.Width(), source.Height());
}

engine::Texture2D ImageDecompressor::DecompressDownscaled(const engine::Texture2D& source, int newWidth,
                                                          int newHeight) {
  if (source.Width() == 0 || source.Height() == 0 || newWidth <= 0 || newHeight <= 0) {
    return engine::Texture2D(0, 0);
  }
  return ReadRendered(source, newWidth, newHeight, 0, 0, newWidth, newHeight);
}

engine::Texture2D ImageDecompressor::DecompressDownscaled(const engine::Texture2D& source, int x, int y,
                                                          int width, int height, int newWidth,
                                                          int newHeight) {
  if (source.Width() == 0 || source.Height() == 0 || width <= 0 || height <= 0 || newWidth <= 0 ||
      newHeight <= 0) {
    return engine::Texture2D(0, 0);
  }
  // The scale comes from the region, but is applied to the whole source. A 50 × 50 region at (10,
  // 20) of a 200 × 100 source, scaled to 25 × 25, gives 0.5, a 100 × 50 target and a read from (5,
  // 10).
  const float sx = static_cast<float>(newWidth) / static_cast<float>(width);
  const float sy = static_cast<float>(newHeight) / static_cast<float>(height);
  // The casts drop fractions, so a scaled corner of 5.5 becomes 5. A region that passes the
  // source's edge also passes the target's, and ReadRendered leaves that part unwritten.
  return ReadRendered(source, static_cast<int>(sx * static_cast<float>(source.Width())),
                      static_cast<int>(sy * static_cast<float>(source.Height())),
                      static_cast<int>(sx * static_cast<float>(x)),
                      static_cast<int>(sy * static_cast<float>(y)), newWidth, newHeight);
}
