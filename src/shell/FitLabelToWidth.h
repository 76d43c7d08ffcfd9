// Keeps a one-line label inside its rectangle by shrinking its font, for texts whose length the language or
// the player sets (countdowns, "Race over", nicknames).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Text.h"

class FitLabelToWidth : public engine::Component {
 public:
  // Adds the fitting to `label`'s object; the size it has now is the largest it is given.
  static FitLabelToWidth& AddTo(engine::Text& label);

 protected:
  // After the frame's writes, so a changed text is fitted before it is drawn.
  void LateUpdate() override;

 private:
  engine::Text* _label = nullptr;
  float _fullSize = 0;
  std::string _fitted;
};
