// The short message under the grid that answers a release: a level word on other cells, an extra word
// already paid, an unknown word entered again; coloured and sounded by its kind.
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class GridMessage : public engine::Component {
 public:
  static constexpr std::string_view Category = "Popups";
  static constexpr std::string_view Name = "GameGridMessage";
  // Seconds a message stays before it hides itself.
  static constexpr double kShowSeconds = 1.6;

  enum class State : int { Positive = 0, Negative = 1, Neutral = 2 };

  // Replaces a visible message at once: hide, fill, show (animated). Nothing without the view.
  static void Show(const std::string& text, State state);
  // Cancels the automatic hide and hides the view.
  static void HideInternal(bool instant);

  void ShowInternal(const std::string& text, State state);
  void Setup(engine::Text* message, engine::Image* background);
  // The view as the board screen has it: a hidden pill with a label under `parent`; valid until destroyed.
  static GridMessage& Create(engine::GameObject& parent);
  const engine::Text* Message() const { return message_.Get(); }

  engine::Color positiveColor{0, 1, 0, 1};
  engine::Color negativeColor{1, 0, 0, 1};
  engine::Color neutralColor{0.5F, 0.5F, 0.5F, 1};
  std::string positiveSoundData = "hint";
  std::string negativeSoundData = "wrong_word";

 private:
  engine::Handle<engine::Text> message_;
  engine::Handle<engine::Image> background_;
};
