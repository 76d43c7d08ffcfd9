// A message's numbered text slot.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

// Holds the label and its number and does nothing else.
class CustomTextMessage : public engine::Component {
 public:
  int32_t ID = 0;
  engine::Handle<engine::Text> CustomMessage;
};
