// The members of a record's system part that are read afresh for each event or kept in the client's data:
// identity, build, clock, install and the host's ids.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Properties/IProperty.h"
#include "bianalytics/Settings/BiSettings.h"
#include "lang/TimeSpan.h"

namespace Orvalle::BiAnalytics {

using DataContainerPtr = std::shared_ptr<IDataContainer>;

class EventIdProperty final : public BaseProperty<std::string> {
 public:
  std::string Key() override { return BiInternalKeys::EventId; }
  std::string Value() override;
};

class CurrentBuildVersionProperty final : public BaseProperty<std::string> {
 public:
  std::string Key() override { return BiInternalKeys::CurrentBuildVersion; }
  std::string Value() override;
};

class CurrentBuildNumberProperty final : public BaseProperty<std::int32_t> {
 public:
  std::string Key() override { return BiInternalKeys::CurrentBuildNumber; }
  std::int32_t Value() override;
};

class DeviceTimeProperty final : public BaseProperty<std::int64_t> {
 public:
  std::string Key() override { return BiInternalKeys::DeviceTime; }
  std::int64_t Value() override;
};

class PlatformProperty final : public BaseProperty<std::string> {
 public:
  std::string Key() override { return BiInternalKeys::Platform; }
  std::string Value() override { return "android"; }
};

class TimeZoneProperty final : public BaseProperty<std::string> {
 public:
  std::string Key() override { return BiInternalKeys::TimeZone; }
  std::string Value() override;
  // "+05:30", "-03:30", "00:00": a plus sign only when the hour part is above 0.
  static std::string Format(lang::TimeSpan offset);
};

class AppIdProperty final : public BaseProperty<std::optional<std::string>> {
 public:
  explicit AppIdProperty(std::shared_ptr<BiSettings> settings) : _settings(std::move(settings)) {}
  std::string Key() override { return BiInternalKeys::AppId; }
  std::optional<std::string> Value() override { return _settings->AppId(); }

 private:
  std::shared_ptr<BiSettings> _settings;
};

// Keeps the first version text ever seen.
class InstallVersionProperty final : public BaseProperty<std::optional<std::string>> {
 public:
  explicit InstallVersionProperty(DataContainerPtr dataContainer);
  std::string Key() override { return BiInternalKeys::InstallBuildVersion; }
  std::optional<std::string> Value() override;

 private:
  DataContainerPtr _dataContainer;
};

// Keeps the first version code ever seen.
class InstallNumberProperty final : public BaseProperty<std::int32_t> {
 public:
  explicit InstallNumberProperty(DataContainerPtr dataContainer);
  std::string Key() override { return BiInternalKeys::InstallBuildNumber; }
  std::int32_t Value() override;

 private:
  DataContainerPtr _dataContainer;
};

// A text of the client's data; an absent or null value is an empty text.
class StoredTextProperty : public BaseProperty<std::optional<std::string>> {
 public:
  StoredTextProperty(DataContainerPtr dataContainer, const char* key, const char* dataKey)
      : _dataContainer(std::move(dataContainer)), _key(key), _dataKey(dataKey) {}
  std::string Key() override { return _key; }
  std::optional<std::string> Value() override { return _dataContainer->GetString(_dataKey, "").value_or(""); }

 private:
  DataContainerPtr _dataContainer;
  const char* _key;
  const char* _dataKey;
};

class AbTestGroupProperty final : public StoredTextProperty {
 public:
  explicit AbTestGroupProperty(DataContainerPtr dataContainer);
};

class AppmetricaIdProperty final : public StoredTextProperty {
 public:
  explicit AppmetricaIdProperty(DataContainerPtr dataContainer);
};

class AppsflyerIdProperty final : public StoredTextProperty {
 public:
  explicit AppsflyerIdProperty(DataContainerPtr dataContainer);
};

// A flag of the client's data, false when absent.
class StoredFlagProperty : public BaseProperty<bool> {
 public:
  StoredFlagProperty(DataContainerPtr dataContainer, const char* key, const char* dataKey)
      : _dataContainer(std::move(dataContainer)), _key(key), _dataKey(dataKey) {}
  std::string Key() override { return _key; }
  bool Value() override { return _dataContainer->GetBool(_dataKey, false); }

 private:
  DataContainerPtr _dataContainer;
  const char* _key;
  const char* _dataKey;
};

class IsValidInstallProperty final : public StoredFlagProperty {
 public:
  explicit IsValidInstallProperty(DataContainerPtr dataContainer);
};

class IsTestProperty final : public StoredFlagProperty {
 public:
  explicit IsTestProperty(DataContainerPtr dataContainer);
};

// The moment of the first launch, fixed when built (stored then on a first launch).
class FirstLaunchDateProperty final : public BaseProperty<std::int64_t> {
 public:
  explicit FirstLaunchDateProperty(DataContainerPtr dataContainer);
  std::string Key() override { return BiInternalKeys::FirstLaunchTime; }
  std::int64_t Value() override { return _unixMilliseconds; }

 private:
  std::int64_t _unixMilliseconds = 0;
};

// The installing store, asked again on each event until it names one.
class InstallPackageProperty final : public BaseProperty<std::string> {
 public:
  std::string Key() override { return BiInternalKeys::InstallPackage; }
  std::string Value() override;

 private:
  std::string _installPackage;
};

}  // namespace Orvalle::BiAnalytics
