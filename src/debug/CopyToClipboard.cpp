// The copy-to-clipboard button.
#include "debug/CopyToClipboard.h"

#include "engine/Waits.h"
#include "services/AndroidBridge.h"

namespace {

// Copies the text of a button's label to the clipboard when the button is clicked and shows the
// result in a status text for a moment.
constexpr engine::Color kMagenta{1, 0, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void CopyToClipboard::Start() {
  ShowStatus(IdleStatus, kMagenta);
  if (engine::Button* button = _button.Get()) {
    button->OnClick().Subscribe(*this, [this] { CopyStringToClipboard(); });
  }
}

void CopyToClipboard::CopyStringToClipboard() {
  if (engine::Text* label = _buttonText.Get()) {
    services::AndroidBridge::SetClipboardText(label->GetText());
  }
  // Without this an earlier countdown would end the new message too soon: after presses at 0 and 2
  // s it would vanish at 3 s instead of 5 s.
  StopCoroutine(status_);
  status_ = StartCoroutine(ButtonPressed());
}

engine::Routine CopyToClipboard::ButtonPressed() {
  ShowStatus(DoneStatus, kGreen);
  co_await engine::WaitForSeconds(StatusSeconds);
  ShowStatus(IdleStatus, kMagenta);
}

void CopyToClipboard::ShowStatus(const char* status, engine::Color color) {
  if (engine::Text* info = _infoText.Get()) {
    info->SetText(status);
    info->SetColor(color);
  }
}
