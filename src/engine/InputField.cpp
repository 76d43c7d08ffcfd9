// The input field: typed text appended at the end, Backspace removing the last character, the caret placed
// after the text and blinking on unscaled time.
#include "engine/InputField.h"

#include <cmath>
#include <utility>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine {
namespace {

// True for the second and later bytes of a UTF-8 character, whose top two bits are 10.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts lead bytes, so the six bytes of "СОБ" give 3.
std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) {
    count += IsContinuationByte(c) ? 0 : 1;
  }
  return count;
}

// The first `limit` code points.
std::string Cut(std::string text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The counter moves at lead bytes alone, so a cut falls between characters: "СОБ" with limit 2
    // has leads at 0, 2 and 4, and is resized to 4 bytes.
    if (!IsContinuationByte(text[i]) && count++ == limit) {
      text.resize(i);
      break;
    }
  }
  return text;
}

void DropLastCodePoint(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) {
    text.pop_back();
  }
  if (!text.empty()) {
    text.pop_back();
  }
}

}  // namespace

void InputField::SetText(std::string text) {
  Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
  Set(std::move(text), false);
}

// A negative limit becomes 0, no limit. The current text goes through Set again, so a lower limit
// cuts it at once and raises OnValueChanged.
void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(limit, 0);
  Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::SetCaret(Graphic* caret) {
  caret_ = caret;
  Show();
}

void InputField::Set(std::string text, bool notify) {
  if (characterLimit_ > 0 && CodePoints(text) > static_cast<std::size_t>(characterLimit_)) {
    text = Cut(std::move(text), static_cast<std::size_t>(characterLimit_));
  }
  // Compared before text_ is overwritten; listeners run last and find the new text already stored
  // and shown.
  const bool changed = text != text_;
  text_ = std::move(text);
  Show();
  if (changed && notify) {
    onValueChanged_.InvokeLoggingErrors(text_);
  }
}

// Asks for the selection only; focused_ changes in OnSelect and OnDeselect.
void InputField::ActivateInputField() {
  if (IsInteractable()) {
    EventSystem::SetSelectedGameObject(&gameObject());
  }
}

void InputField::DeactivateInputField() {
  if (EventSystem::CurrentSelectedGameObject() == &gameObject()) {
    EventSystem::SetSelectedGameObject(nullptr);
  }
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
  ActivateInputField();
}

void InputField::OnSelect() {
  focused_ = true;
  Show();
}

// The guard keeps OnEndEdit to one call per focus, and focused_ is cleared first so that listeners
// see the field unfocused.
void InputField::OnDeselect() {
  if (!focused_) {
    return;
  }
  focused_ = false;
  Show();
  onEndEdit_.InvokeLoggingErrors(text_);
}

void InputField::Start() {
  Show();
}

void InputField::Update() {
  if (!focused_) {
    return;
  }
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  // Backspace goes before the typed text: "AB" with Backspace and "C" in one frame becomes "AC".
  std::string text = text_;
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    DropLastCodePoint(text);
  }
  text += Input::TypedText();
  Set(std::move(text), true);
  // Checked after Set, so characters typed in the same frame as Return are kept.
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
  }
  Show();
}

void InputField::Show() {
  Text* shown = textComponent_.Get();
  if (shown != nullptr) {
    shown->SetText(text_);
  }
  if (Graphic* placeholder = placeholder_.Get()) {
    placeholder->SetEnabled(text_.empty() && !focused_);
  }
  Graphic* caret = caret_.Get();
  if (caret == nullptr) {
    return;
  }
  // Half a second on, half off.
  const bool blinkOn = std::fmod(Time::UnscaledTime(), 1.0F) < 0.5F;
  caret->SetEnabled(focused_ && blinkOn);
  if (shown == nullptr) {
    return;
  }
  const RectTransform& textRect = shown->rectTransform();
  const Rect rect = textRect.GetRect();
  // The alignments run in rows of three, so the remainder is the column: 0 left, 1 centre, 2
  // right.
  const int column = static_cast<int>(shown->Alignment()) % 3;
  // Capped at the rect, so a long text does not push the caret further out. Centred text 100 wide
  // in a rect 300 wide starts at 100, and the caret stands at 204.
  const float width = std::min(shown->PreferredWidth(), rect.width);
  const float left = column == 0   ? rect.x
                     : column == 1 ? rect.x + (rect.width - width) / 2
                                   : rect.x + rect.width - width;
  RectTransform& caretRect = caret->rectTransform();
  // Goes through TransformPoint because the point is in the text's own space, while the caret is a
  // separate element.
  caretRect.SetPosition(textRect.TransformPoint({left + width + 4, rect.y + rect.height / 2}));
}

}  // namespace engine
