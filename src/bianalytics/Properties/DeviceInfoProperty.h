// The device record of a record's system part, read once when the property is built.
#pragma once

#include <string>

#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Properties/IProperty.h"

namespace Orvalle::BiAnalytics {

class DeviceInfoProperty final : public BaseProperty<BiDictionary> {
 public:
  DeviceInfoProperty();
  std::string Key() override { return BiInternalKeys::DeviceInfo; }
  BiDictionary Value() override { return _deviceInfo; }

  // The part before the first "/" of the platform's text, lower case, without spaces and "androidos"; empty
  // when there is no "/".
  static std::string AndroidOsVersion(const std::string& operatingSystem);

 private:
  BiDictionary _deviceInfo;
};

}  // namespace Orvalle::BiAnalytics
