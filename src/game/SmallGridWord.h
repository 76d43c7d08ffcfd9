// One word of the small words list: a pill of letter slots, masked until hinted or found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "game/SmallGridLetter.h"
#include "levels/MaskableWord.h"

class SmallGridWord : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "SmallGridWord";
  // Letter slots of the template: the longest word it shows.
  static constexpr int kSlotCount = 12;
  // Canvas units of one slot, the gap between slots and the pill's end padding.
  static constexpr float kSlotWidth = 34;
  static constexpr float kPillHeight = 68;
  static constexpr float kPadding = 30;
  static void RegisterTemplate();

  // Lays the word (upper-cased) into the slots, visibility unchanged; further slots are switched off.
  void ApplyWord(std::string_view text);
  // ApplyWord, then each letter shown exactly where the mask is not "_".
  void ApplyMaskableWord(const MaskableWord& word);
  // Shows or hides letters by a mask of the same word (case ignored); with `addUnmasked` a shown letter
  // stays shown. A mask of another word is logged and changes nothing.
  void UpdateWord(const MaskableWord& word, bool addUnmasked, bool animated);
  // Shows every letter on the filled background in the current found-word colour.
  void Unravel(bool animated);

  bool IsUnraveled() const { return isUnraveled_; }
  // The characters of the slots in use, upper case.
  std::string Text() const;
  MaskableWord GetMaskableWord() const;
  // The pill's natural width for the slots in use.
  float PreferredWidth() const;
  const engine::Image* FilledBackground() const { return filledBackground_.Get(); }

  void Setup(std::vector<SmallGridLetter*> letters, engine::Image* filledBackground);

 private:
  std::vector<engine::Handle<SmallGridLetter>> letters_;
  engine::Handle<engine::Image> filledBackground_;
  bool isUnraveled_ = false;
};
