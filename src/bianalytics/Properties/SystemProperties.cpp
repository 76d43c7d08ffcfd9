// The system part's members read per event or kept in the client's data.
#include "bianalytics/Properties/SystemProperties.h"

#include <cstdlib>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/BuildInfoService.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "lang/Guid.h"

namespace Orvalle::BiAnalytics {
namespace {

// Supplies values for the system part of a record in two ways. Some getters ask the application,
// the clock or the build service when called, while the install values and the first launch are
// settled in constructors. Those constructors write to the data container when it holds nothing
// usable and save at once, so a later start finds the value and leaves it alone. The stored texts
// and flags just bind a record key to a data key here, and their base classes do the reading.
std::string TwoDigits(std::int64_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Makes a new id on each call, so a caller that needs the same id twice has to keep the first
// result.
std::string EventIdProperty::Value() {
  return lang::Guid::NewGuid().ToString();
}

std::string CurrentBuildVersionProperty::Value() {
  return std::string(engine::Application::Version());
}

std::int32_t CurrentBuildNumberProperty::Value() {
  return BuildInfo::BuildInfoService::GetVersionCode();
}

std::int64_t DeviceTimeProperty::Value() {
  return engine::Time::UtcNow().ToUnixMilliseconds();
}

std::string TimeZoneProperty::Value() {
  return Format(engine::Time::UtcOffset());
}

std::string TimeZoneProperty::Format(lang::TimeSpan offset) {
  // Integer division drops seconds and rounds towards zero: 330 minutes give "+05:30", -210 give
  // "-03:30" and 30 give "00:30" without a sign.
  const std::int64_t totalMinutes = offset.Ticks() / lang::TimeSpan::TicksPerMinute;
  // The absolute value is taken before the split, otherwise a negative offset would carry a minus
  // into both the hours and the minutes.
  const std::int64_t hours = std::llabs(totalMinutes) / 60;
  const std::int64_t minutes = std::llabs(totalMinutes) % 60;
  const char* sign = totalMinutes < 0 ? "-" : totalMinutes / 60 > 0 ? "+" : "";
  return sign + TwoDigits(hours) + ":" + TwoDigits(minutes);
}

InstallVersionProperty::InstallVersionProperty(DataContainerPtr dataContainer)
    : _dataContainer(std::move(dataContainer)) {
  // Absent, null and empty all count as not yet stored; a text already there is never overwritten.
  if (_dataContainer->GetString(BiSavedKeys::InstallBuildVersion, "").value_or("").empty()) {
    _dataContainer->SetString(BiSavedKeys::InstallBuildVersion, std::string(engine::Application::Version()));
    _dataContainer->Save();
  }
}

std::optional<std::string> InstallVersionProperty::Value() {
  return _dataContainer->GetString(BiSavedKeys::InstallBuildVersion, "");
}

InstallNumberProperty::InstallNumberProperty(DataContainerPtr dataContainer)
    : _dataContainer(std::move(dataContainer)) {
  // Here 0 stands for "not stored", so a version code of 0 would be written again at the next
  // build of this property.
  if (_dataContainer->GetInt(BiSavedKeys::InstallBuildNumber, 0) == 0) {
    _dataContainer->SetInt(BiSavedKeys::InstallBuildNumber, BuildInfo::BuildInfoService::GetVersionCode());
    _dataContainer->Save();
  }
}

std::int32_t InstallNumberProperty::Value() {
  return _dataContainer->GetInt(BiSavedKeys::InstallBuildNumber, 0);
}

// The base keeps both keys as bare pointers, so they must point to strings that outlive the
// property.
AbTestGroupProperty::AbTestGroupProperty(DataContainerPtr dataContainer)
    : StoredTextProperty(std::move(dataContainer), BiInternalKeys::AbTestGroup, BiSavedKeys::AbTestGroup) {}
AppmetricaIdProperty::AppmetricaIdProperty(DataContainerPtr dataContainer)
    : StoredTextProperty(std::move(dataContainer), BiInternalKeys::AppmetricaId, BiSavedKeys::AppmetricaId) {}
AppsflyerIdProperty::AppsflyerIdProperty(DataContainerPtr dataContainer)
    : StoredTextProperty(std::move(dataContainer), BiInternalKeys::AppsflyerId, BiSavedKeys::AppsflyerId) {}
IsValidInstallProperty::IsValidInstallProperty(DataContainerPtr dataContainer)
    : StoredFlagProperty(std::move(dataContainer), BiInternalKeys::IsValidInstall,
                         BiSavedKeys::IsValidInstall) {}
IsTestProperty::IsTestProperty(DataContainerPtr dataContainer)
    : StoredFlagProperty(std::move(dataContainer), BiInternalKeys::IsTest, BiSavedKeys::IsTest) {}

FirstLaunchDateProperty::FirstLaunchDateProperty(DataContainerPtr dataContainer) {
  const std::int64_t fileTime = dataContainer->GetLong(BiSavedKeys::FirstLaunchDate, 0);
  // A stored time beyond the calendar cannot be a launch: this launch is taken as the first.
  static const std::int64_t kLastFileTime = lang::DateTime::MaxValue().ToFileTimeUtc();
  // Zero is the default for an absent entry, and negative values are refused with it.
  if (fileTime > 0 && fileTime <= kLastFileTime) {
    _unixMilliseconds = lang::DateTime::FromFileTimeUtc(fileTime).ToUnixMilliseconds();
    return;
  }
  // One clock reading serves both the stored file time and the value reported in this run, so the
  // two describe the same moment.
  const lang::DateTime now = engine::Time::UtcNow();
  dataContainer->SetLong(BiSavedKeys::FirstLaunchDate, now.ToFileTimeUtc());
  dataContainer->Save();
  _unixMilliseconds = now.ToUnixMilliseconds();
}

std::string InstallPackageProperty::Value() {
  if (_installPackage.empty()) {
    _installPackage = BuildInfo::BuildInfoService::GetInstallingPackageName();
  }
  return _installPackage;
}

}  // namespace Orvalle::BiAnalytics
