// One face of the result popup (won or lost): its title and message.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class WinPopupContainer : public engine::Component {
 public:
  void Setup(engine::Text* titleText, engine::Text* messageText);
  // Replaces the title and the message, each only with a non-empty text.
  void SetTexts(std::string_view titleText, std::string_view messageText);
  const engine::Text* Title() const { return title.Get(); }
  const engine::Text* Message() const { return message.Get(); }

 private:
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
};
