// The typed word's display and its tips.
#include "Crossword/ActualWord.h"

#include "core/Console.h"
#include "engine/LayoutUtility.h"

namespace {
// Displays the typed word on a submit button or on a plain label, as UseSubmitButton decides, and
// switches the tips. Setup has to hand over the parts first. In button mode SetText sets the
// button's state and then refreshes the tips from it, so a tip raised by ShowTip lasts until the
// next such refresh.
const char* TipName(ActualWord::TipType type) {
  switch (type) {
    case ActualWord::TipType::WrongWord:
      return "WrongWord";
    case ActualWord::TipType::AlreadySubmittedWord:
      return "AlreadySubmittedWord";
    case ActualWord::TipType::None:
      break;
  }
  return "None";
}

// A part that was not supplied or is already gone is skipped.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) {
    target->SetActive(shown);
  }
}
}  // namespace

void ActualWord::Setup(const Parts& parts) {
  SubmitContainer = parts.submitContainer;
  Tip = parts.tip;
  WrongWordTip = parts.wrongWordTip;
  AlreadySubmittedWordTip = parts.alreadySubmittedWordTip;
  SubmitButtonImage = parts.submitButtonImage;
  SubmitText = parts.submitText;
  AloneText = parts.aloneText;
  UseSubmitButton = parts.useSubmitButton;
}

std::string ActualWord::text() const {
  const engine::Text* label = UseSubmitButton ? SubmitText.Get() : AloneText.Get();
  return label != nullptr ? label->GetText() : std::string();
}

void ActualWord::SetText(const std::string& value) {
  if (!UseSubmitButton) {
    if (engine::Text* label = AloneText.Get()) {
      label->SetText(value);
    }
    return;
  }
  // Must come before CheckTipsVisibility, which reads the button's enabled state; the other way
  // round the tip would follow the previous word.
  if (engine::Image* button = SubmitButtonImage.Get()) {
    button->SetEnabled(!value.empty());
  }
  CheckTipsVisibility();
  if (engine::Text* label = SubmitText.Get()) {
    label->SetText(value);
  }
  // The button's children size themselves to the word, which must be right in this very frame.
  if (SubmitContainer) {
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
  }
}

void ActualWord::CheckTipsVisibility() {
  const engine::Image* button = SubmitButtonImage.Get();
  // With no button image there is nothing to submit with, so the tip stays hidden even when
  // wanted.
  Show(Tip, NeedShowTip && button != nullptr && button->Enabled());
  Show(WrongWordTip, false);
  Show(AlreadySubmittedWordTip, false);
}

void ActualWord::ShowTip(TipType type) {
  Debugging::Console::Log(std::string("ShowTip ") + TipName(type));
  Show(Tip, false);
  Show(WrongWordTip, type == TipType::WrongWord);
  Show(AlreadySubmittedWordTip, type == TipType::AlreadySubmittedWord);
}
