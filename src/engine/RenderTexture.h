// Render textures: the surfaces a video draws into, declared as data/assets/rendertextures/NAME.json with
// their size ({"width": W, "height": H}).
#pragma once

#include <string>
#include <string_view>

#include "engine/Vector2.h"

namespace engine {

class RenderTexture {
 public:
  // The render texture of that name, or nullptr (with one error line per name and run) when there is no
  // such file or it declares no positive size. Valid for the run.
  static const RenderTexture* Find(std::string_view name);

  RenderTexture(std::string name, Vector2 size);

  const std::string& Name() const { return name_; }
  Vector2 Size() const { return size_; }

 private:
  std::string name_;
  Vector2 size_;
};

}  // namespace engine
