// A button that copies its own label to the clipboard and says so for three seconds.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class CopyToClipboard : public engine::Component {
 public:
  static constexpr const char* IdleStatus = "[COPY TO CLIPBOARD]";
  static constexpr const char* DoneStatus = "[SUCSESS]";
  static constexpr double StatusSeconds = 3;

  void CopyStringToClipboard();

  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Text> _buttonText;
  engine::Handle<engine::Text> _infoText;
  std::string _copyToClipboardMessage;
  std::string _copySucsess;

 protected:
  void Start() override;

 private:
  engine::Routine ButtonPressed();
  void ShowStatus(const char* status, engine::Color color);

  engine::Coroutine status_;
};
