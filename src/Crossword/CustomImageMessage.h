// A message's picture slot.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

// Holds the image and does nothing else.
class CustomImageMessage : public engine::Component {
 public:
  engine::Handle<engine::Image> CustomImage;
};
