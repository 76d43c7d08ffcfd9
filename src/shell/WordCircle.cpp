// Laying the loading word out on a circle.
#include "shell/WordCircle.h"

#include <algorithm>
#include <string>

#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "lang/Utf.h"

void WordCircle::SetLetters(const std::vector<engine::GameObject*>& letters) {
  letters_.assign(letters.begin(), letters.end());
}

void WordCircle::Start() {
  // Characters as the game counts them: UTF-16 units.
  const std::u16string word = lang::Utf::ToUtf16(engine::Localization::Translate("Loading circle"));
  // Both limits matter: 12 characters on 8 objects show the first 8 at steps of 45 degrees, and 5
  // characters on 8 objects show 5 at steps of 72.
  const int shown = static_cast<int>(std::min(word.size(), letters_.size()));
  for (int i = 0; i < static_cast<int>(letters_.size()); ++i) {
    engine::GameObject* letter = letters_[i].Get();
    // A missing object still uses up its index, so its character is left out and the others keep
    // their places.
    if (letter == nullptr) {
      continue;
    }
    letter->SetActive(i < static_cast<int>(word.size()));
    if (i < shown) {
      if (auto* text = letter->GetComponentInChildren<engine::Text>(true)) {
        text->SetText(lang::Utf::ToUtf8(word.substr(i, 1)));
      }
    }
    // An empty word hides every letter and leaves no count to divide by.
    if (shown > 0) {
      engine::RectTransform::Of(*letter).SetRotation(-static_cast<float>(i) * 360.0F /
                                                     static_cast<float>(shown));
    }
  }
}
