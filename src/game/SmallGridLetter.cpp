// A letter slot's two looks.
#include "game/SmallGridLetter.h"

#include "engine/GameObject.h"

// Keeps two flags, letter shown and dot allowed, and derives the widgets from them: the dot is
// enabled only while it is allowed and the letter is hidden, so the two setters end in the same
// look in either order.
void SmallGridLetter::Setup(engine::Text* charText, engine::Image* background) {
  charText_ = charText;
  background_ = background;
  SetIsCharVisible(false);
  SetIsBackgroundVisible(true);
}

void SmallGridLetter::SetIsCharVisible(bool visible) {
  isCharVisible_ = visible;
  if (engine::Text* text = charText_.Get()) {
    text->SetEnabled(visible);
  }
  // A shown letter covers the blank dot.
  if (engine::Image* background = background_.Get()) {
    background->SetEnabled(isBackgroundVisible_ && !visible);
  }
}

void SmallGridLetter::SetIsBackgroundVisible(bool visible) {
  isBackgroundVisible_ = visible;
  if (engine::Image* background = background_.Get()) {
    background->SetEnabled(visible && !isCharVisible_);
  }
}
