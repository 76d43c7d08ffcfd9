// The palette of found-word colours and the current one: each found word takes it, then it moves on.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"

class WordColorFactory : public engine::Component {
 public:
  // The live factory (the last created), or nullptr; valid until the end of this frame.
  static WordColorFactory* Instance();

  // Raised whenever the current index is set.
  engine::Event<>& ColorChangedEvent() { return colorChanged_; }

  // The palette; the found-word colours of the look unless set. Must not be empty.
  const std::vector<engine::Color>& Colors() const { return colors; }
  void SetColors(std::vector<engine::Color> palette);

  // A random start colour from the engine's shared generator; raises ColorChangedEvent.
  void ResetColor();
  int ColorIndex() const { return _colorIndex; }
  // Stores `index` modulo the palette size (never negative) and raises ColorChangedEvent.
  void SetColorIndex(int index);
  // The current colour.
  engine::Color GetColor() const;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Color> colors;
  int _colorIndex = 0;
  engine::Event<> colorChanged_;
};
