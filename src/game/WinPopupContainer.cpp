// The result popup's face and its texts.
#include "game/WinPopupContainer.h"

#include <string>

// Keeps the two text widgets given to Setup and rewrites them on request; an empty string or a
// missing widget leaves that text alone.
void WinPopupContainer::Setup(engine::Text* titleText, engine::Text* messageText) {
  title = titleText;
  message = messageText;
}

void WinPopupContainer::SetTexts(std::string_view titleText, std::string_view messageText) {
  if (!titleText.empty() && title) {
    title->SetText(std::string(titleText));
  }
  if (!messageText.empty() && message) {
    message->SetText(std::string(messageText));
  }
}
