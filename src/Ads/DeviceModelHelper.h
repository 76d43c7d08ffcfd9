// The remote list of device models excluded from ads, and the question whether a device is on it. The list
// is read at the first question of the run; nothing in the game asks yet.
#pragma once

#include <string_view>
#include <vector>

#include "Ads/DeviceModel.h"

class DeviceModelHelper {
 public:
  // The list of "devices_to_exclude_from_ads"; empty when the text is empty, malformed or has no
  // "devices" array.
  static std::vector<DeviceModel> LoadDevicesListToExcludeFromAds();
  // Whether the model part of `originModel` (after its first space) is on the list, case-sensitive.
  static bool ContainsInDevicesList(std::string_view originModel);
};
