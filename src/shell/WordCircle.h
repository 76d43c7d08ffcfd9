// The loading circle: the letters of the translated "Loading circle" term set around a circle.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class WordCircle : public engine::Component {
 public:
  // The letter objects, each with a Text (on itself or a child) for one character.
  void SetLetters(const std::vector<engine::GameObject*>& letters);

 protected:
  // Shows the first c letter objects (c the smaller of the text's length and the number of objects), one
  // character each, hides the others and turns object i by −i × 360 / c degrees.
  void Start() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> letters_;
};
