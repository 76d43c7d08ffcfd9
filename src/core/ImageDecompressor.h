// Readable, rescaled copies of a texture or of its region, as the engine would render them into a scaled
// target.
#pragma once

#include "engine/Texture2D.h"

class ImageDecompressor {
 public:
  // A readable copy of `source`, pixel for pixel.
  static engine::Texture2D Decompress(const engine::Texture2D& source);
  // The whole of `source` drawn (bilinear) into a newWidth × newHeight target. An empty source or a
  // non-positive size gives an empty texture.
  static engine::Texture2D DecompressDownscaled(const engine::Texture2D& source, int newWidth, int newHeight);
  // The sub-rectangle at (x, y) of width × height pixels of `source`, scaled to newWidth × newHeight: the
  // whole source is drawn (bilinear) into a target scaled by newWidth / width and newHeight / height, and the
  // result read from the scaled rectangle's corner. Pixels outside the target read as transparent black; an
  // empty source or a non-positive size gives an empty texture.
  static engine::Texture2D DecompressDownscaled(const engine::Texture2D& source, int x, int y, int width,
                                                int height, int newWidth, int newHeight);
};
