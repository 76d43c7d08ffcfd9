// A list word's slots, masks and unravelling, and its template.
#include "game/SmallGridWord.h"

#include <algorithm>

#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Palette.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "game/WordColorFactory.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"

// Builds a pill-shaped row of letter slots and keeps the word's state in the slots: the text is
// read back from the active ones and the mask from each one's visibility, so there is no second
// copy to keep in step. RegisterTemplate has to run before a pill can be instantiated. A pill is
// then filled by ApplyWord or ApplyMaskableWord, opened further by UpdateWord and finished by
// Unravel. The slots are held as handles, and the loops over them pass by a handle that gives
// null.
void SmallGridWord::RegisterTemplate() {
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    auto& pill = root.AddComponent<engine::Image>();
    pill.SetSprite("pill");
    pill.SetType(engine::ImageType::Sliced);
    pill.SetColor(engine::palette::kChip);
    pill.SetRaycastTarget(false);
    engine::Image& filled = engine::Widgets::CreatePanel(root, "Filled", engine::palette::kYellow, "pill");
    filled.SetRaycastTarget(false);
    filled.rectTransform().Stretch();
    filled.gameObject().SetActive(false);
    std::vector<SmallGridLetter*> letters;
    for (int i = 0; i < kSlotCount; ++i) {
      engine::RectTransform& slot = engine::Widgets::CreateElement(root, "Letter " + std::to_string(i));
      // The half slot makes the offset that of the slot's middle, counted from the pill's left
      // edge: 30 + 34 * 0.5 = 47 for slot 0 and 81 for slot 1.
      slot.Place({0, 0.5F}, {kPadding + kSlotWidth * (static_cast<float>(i) + 0.5F), 0},
                 {kSlotWidth, kPillHeight});
      engine::Image& dot =
          engine::Widgets::CreatePanel(slot.gameObject(), "Blank", engine::palette::kTextLight, "circle");
      dot.SetRaycastTarget(false);
      dot.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {10, 10});
      engine::Text& text =
          engine::Widgets::CreateText(slot.gameObject(), "Char", "",
                                      {.fontSize = 38, .color = engine::palette::kTextLight, .wrap = false});
      text.rectTransform().Stretch();
      auto& letter = slot.gameObject().AddComponent<SmallGridLetter>();
      letter.Setup(&text, &dot);
      letters.push_back(&letter);
    }
    root.AddComponent<SmallGridWord>().Setup(std::move(letters), &filled);
  });
}

void SmallGridWord::Setup(std::vector<SmallGridLetter*> letters, engine::Image* filledBackground) {
  letters_.assign(letters.begin(), letters.end());
  filledBackground_ = filledBackground;
}

void SmallGridWord::ApplyWord(std::string_view text) {
  // Upper-casing is done on UTF-16 so that one unit goes to one slot; units past the last slot are
  // not shown.
  const std::u16string upper = lang::TextCase::ToUpper(lang::Utf::ToUtf16(text));
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    SmallGridLetter* letter = letters_[i].Get();
    if (letter == nullptr) {
      continue;
    }
    if (i < upper.size()) {
      letter->gameObject().SetActive(true);
      letter->CharText()->SetText(lang::Utf::ToUtf8(std::u16string(1, upper[i])));
    } else {
      // An unused slot goes back to a hidden letter with its dot allowed. The branch above leaves
      // visibility alone, so without this reset a longer word laid in later would show a letter
      // opened for an earlier one.
      letter->gameObject().SetActive(false);
      letter->SetIsCharVisible(false);
      letter->SetIsBackgroundVisible(true);
    }
  }
  // Has to follow the loop, because PreferredWidth counts the slots that are active now.
  engine::RectTransform::Of(gameObject()).SetSizeDelta({PreferredWidth(), kPillHeight});
}

void SmallGridWord::ApplyMaskableWord(const MaskableWord& word) {
  ApplyWord(word.text);
  const std::u16string mask = lang::Utf::ToUtf16(word.mask);
  const std::size_t count = std::min(letters_.size(), lang::Utf::ToUtf16(word.text).size());
  for (std::size_t i = 0; i < count; ++i) {
    if (SmallGridLetter* letter = letters_[i].Get()) {
      // A mask shorter than its word leaves the rest hidden: CAT with the mask "C_" shows only the
      // C.
      letter->SetIsCharVisible(i < mask.size() && mask[i] != MaskableWord::MASK_CHAR);
      letter->SetIsBackgroundVisible(true);
    }
  }
}

void SmallGridWord::UpdateWord(const MaskableWord& word, bool addUnmasked, bool animated) {
  const std::string text = Text();
  // The slots hold upper-case letters, so the incoming text is raised before the comparison.
  if (lang::TextCase::ToUpper(word.text) != text) {
    Debugging::Console::LogError(word.text + " is differ from " + text);
    return;
  }
  const std::u16string mask = lang::Utf::ToUtf16(word.mask);
  const std::size_t count = std::min(letters_.size(), lang::Utf::ToUtf16(word.text).size());
  for (std::size_t i = 0; i < count; ++i) {
    SmallGridLetter* letter = letters_[i].Get();
    if (letter == nullptr) {
      continue;
    }
    // With C shown and the mask "__T", addUnmasked gives C_T; without it the C is hidden again and
    // only the T shows.
    const bool show =
        (addUnmasked && letter->IsCharVisible()) || (i < mask.size() && mask[i] != MaskableWord::MASK_CHAR);
    // Only a letter going from hidden to shown pops, so this test must come before
    // SetIsCharVisible changes the answer.
    if (animated && show && !letter->IsCharVisible()) {
      engine::RectTransform& rect = engine::RectTransform::Of(letter->gameObject());
      rect.SetLocalScale(1.4F);
      engine::Tweens::Scale(rect, 1.0F, 0.25);
    }
    letter->SetIsCharVisible(show);
  }
}

void SmallGridWord::Unravel(bool animated) {
  for (const auto& handle : letters_) {
    if (SmallGridLetter* letter = handle.Get()) {
      letter->SetIsCharVisible(true);
      letter->SetIsBackgroundVisible(false);
      letter->CharText()->SetColor(engine::palette::kLetterOnColor);
    }
  }
  if (engine::Image* filled = filledBackground_.Get()) {
    filled->gameObject().SetActive(true);
    // Without a factory the panel keeps the colour it has, which is yellow from the template.
    if (WordColorFactory* factory = WordColorFactory::Instance()) {
      filled->SetColor(factory->GetColor());
    }
  }
  if (animated) {
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    rect.SetLocalScale(1.15F);
    engine::Tweens::Scale(rect, 1.0F, 0.3).SetEase(engine::Ease::OutBack);
  }
  // No method here clears the flag; the list makes new pills on a rebuild instead of reusing this
  // one.
  isUnraveled_ = true;
}

std::string SmallGridWord::Text() const {
  std::string text;
  for (const auto& handle : letters_) {
    const SmallGridLetter* letter = handle.Get();
    // ActiveSelf looks at the slot's own switch, so the text reads the same while a parent is
    // inactive.
    if (letter != nullptr && letter->gameObject().ActiveSelf()) {
      text += letter->CharText()->GetText();
    }
  }
  return text;
}

MaskableWord SmallGridWord::GetMaskableWord() const {
  std::string mask;
  for (const auto& handle : letters_) {
    const SmallGridLetter* letter = handle.Get();
    if (letter != nullptr && letter->gameObject().ActiveSelf()) {
      // CAT with only its C shown returns the text CAT and the mask "C__", which ApplyMaskableWord
      // can lay out again.
      mask += letter->IsCharVisible() ? letter->CharText()->GetText() : std::string(1, '_');
    }
  }
  return MaskableWord(Text(), mask);
}

float SmallGridWord::PreferredWidth() const {
  const auto used = std::count_if(letters_.begin(), letters_.end(), [](const auto& handle) {
    return handle.Get() != nullptr && handle->gameObject().ActiveSelf();
  });
  // A word of five letters takes 2 * 30 + 34 * 5 = 230 units.
  return 2 * kPadding + kSlotWidth * static_cast<float>(used);
}
