// The main menu's header (settings, title and coins); its coin counter opens the shop.
#pragma once

#include "engine/Component.h"

class MainHeader : public engine::Component {
 public:
  void OpenShop();
};
