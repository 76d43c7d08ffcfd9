// One letter slot of a word in the small words list: the character, or a blank dot while it is hidden.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class SmallGridLetter : public engine::Component {
 public:
  void Setup(engine::Text* charText, engine::Image* background);
  engine::Text* CharText() const { return charText_.Get(); }
  bool IsCharVisible() const { return isCharVisible_; }
  void SetIsCharVisible(bool visible);
  bool IsBackgroundVisible() const { return isBackgroundVisible_; }
  void SetIsBackgroundVisible(bool visible);

 private:
  engine::Handle<engine::Text> charText_;
  engine::Handle<engine::Image> background_;
  bool isCharVisible_ = false;
  bool isBackgroundVisible_ = true;
};
