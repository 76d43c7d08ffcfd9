// The title label that shows the edition's game title.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class GameNameText : public engine::Component {
 public:
  // The text element the title goes into; set by the template that builds the label.
  engine::Handle<engine::Text> _text;

 protected:
  void OnEnable() override;
};
