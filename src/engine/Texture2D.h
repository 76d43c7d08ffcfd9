// A readable picture of RGBA pixels with 8 bits per channel, as captures and scaled copies hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color32.h"

namespace engine {

// Pixels are kept row by row from the bottom row up (as the engine stores textures), left to right.
class Texture2D {
 public:
  // width × height transparent black pixels; a non-positive size gives an empty texture.
  Texture2D(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // (x, y) with y counted from the bottom; outside the texture: transparent black.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  // Every pixel, bottom row first; valid until the texture changes.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  std::vector<Color32>& Pixels32() { return pixels_; }

  // The picture as a PNG file's bytes (its rows top first, as PNG stores them); empty, with an error line,
  // when SDL cannot encode it.
  std::string EncodeToPNG() const;
  // A PNG or other image file's bytes decoded; empty, with an error line, when they are no picture.
  static std::optional<Texture2D> LoadImage(const std::string& bytes);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
