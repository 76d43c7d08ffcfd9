// The floating label of the word being selected, on the current found-word colour.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class CurrentWordGridMessage : public engine::Component {
 public:
  static constexpr std::string_view Category = "Popups";
  static constexpr std::string_view Name = "GameCurrentWordGridMessage";

  // Hides a visible label at once, fills and shows it; the label's component, or nullptr without the view.
  // Valid until the end of this frame.
  static CurrentWordGridMessage* Show(const std::string& text);

  // Takes the current found-word colour, kept until the next Show.
  void ShowInternal(const std::string& text);
  // Shows the view with `text` when it is hidden, else changes only the text.
  void UpdateText(const std::string& text);
  // Shows the view with `text` and returns true when it was hidden; false otherwise.
  bool ShowIfNeed(const std::string& text);
  // Empties the text and hides the view at once.
  void Hide();

  void Setup(engine::Text* message, engine::Image* background);
  // The view as the board screen has it: a hidden pill with a label under `parent`; valid until destroyed.
  static CurrentWordGridMessage& Create(engine::GameObject& parent);
  const engine::Text* Message() const { return message_.Get(); }
  const engine::Image* Background() const { return background_.Get(); }

 private:
  bool IsShown() const;

  engine::Handle<engine::Text> message_;
  engine::Handle<engine::Image> background_;
};
