// One resource block of a daily shop card: the item's object and the text of its quantity.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"

struct DailyShopResourceView {
  engine::Handle<engine::GameObject> resourceGo;
  engine::Handle<engine::Text> resourceCountText;
};
