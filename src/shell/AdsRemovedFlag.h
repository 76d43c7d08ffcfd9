// The remove-ads flag: the settings integer "AdsRemoved", 1 once the player has removed ads, and the event
// raised when it becomes set, which the shop (and later the ads) follow.
#pragma once

#include <string_view>

#include "engine/Event.h"

class AdsRemovedFlag {
 public:
  static constexpr std::string_view Key = "AdsRemoved";

  static bool IsAdsRemoved();
  // Stores the flag; raises OnAdsRemoved when it was not set before.
  static void SetAdsRemoved();
  // Valid until the process resets.
  static engine::Event<>& OnAdsRemoved();
};
