// A one-line text entry: clicked to take the keyboard, then typed into until Return, Escape or a press
// elsewhere.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

namespace engine {

// Shows its text in TextComponent, the placeholder while the text is empty, and a blinking caret (any
// graphic, placed after the text) while focused. Typing is read from Input at Update.
class InputField final : public Selectable, public IPointerClickHandler, public ISelectHandler {
 public:
  const std::string& GetText() const { return text_; }
  // Cuts the text to the character limit, shows it, and raises OnValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // Characters (code points) allowed; 0 (the default) for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);
  Graphic* Caret() const { return caret_.Get(); }
  void SetCaret(Graphic* caret);

  // Has the keyboard.
  bool IsFocused() const { return focused_; }
  // Takes or gives up the keyboard (through EventSystem::SetSelectedGameObject).
  void ActivateInputField();
  void DeactivateInputField();

  // Raised with the text after each change while typing, and when the editing ends.
  Event<std::string>& OnValueChanged() { return onValueChanged_; }
  Event<std::string>& OnEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Set(std::string text, bool notify);
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  Handle<Graphic> caret_;
  Event<std::string> onValueChanged_;
  Event<std::string> onEndEdit_;
};

}  // namespace engine
