// Reveals the text of a label letter by letter: an inline sprite tag counts as one letter and is never cut.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace engine {

class TextReveal : public Component {
 public:
  Text* Label() const { return label_.Get(); }
  void SetLabel(Text* label) { label_ = label; }
  float LettersPerSecond() const { return lettersPerSecond_; }
  void SetLettersPerSecond(float letters) { lettersPerSecond_ = letters; }  // = 40, on unscaled time

  // Starts over from no letter, revealing the label's whole present text.
  void Reveal();
  // Shows the whole text at once.
  void Complete();
  bool IsRevealing() const { return revealing_; }
  // Raised once the last letter shows.
  Event<>& OnRevealed() { return onRevealed_; }

  // The letters of a text: each UTF-8 code point, or a whole "<sprite ...>" tag.
  static std::vector<std::string> Letters(const std::string& text);

 protected:
  void Update() override;

 private:
  void ShowLetters(std::size_t count);

  Handle<Text> label_;
  float lettersPerSecond_ = 40;
  std::vector<std::string> letters_;
  std::size_t shown_ = 0;
  float elapsed_ = 0;
  bool revealing_ = false;
  Event<> onRevealed_;
};

}  // namespace engine
