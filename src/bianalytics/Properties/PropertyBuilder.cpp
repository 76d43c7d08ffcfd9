// The system properties in the record's member order.
#include "bianalytics/Properties/PropertyBuilder.h"

#include <utility>

#include "bianalytics/Properties/CountryCodeProperty.h"
#include "bianalytics/Properties/DeviceInfoProperty.h"
#include "bianalytics/Properties/SessionProperties.h"
#include "bianalytics/Properties/SystemProperties.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {

// Creates the properties that make up a record's system part and hands them the shared settings,
// data container and logger. The full list is the common properties followed by the Android ones.
// Nothing is cached, and several constructors act at once, by counting a session or starting a
// country lookup, so a second build in the same run repeats those effects.
PropertyBuilder::PropertyBuilder(std::shared_ptr<BiSettings> settings,
                                 std::shared_ptr<IDataContainer> dataContainer,
                                 std::shared_ptr<DataStorage::IInternalLogger> internalLogger)
    : _settings(DataStorage::Required(std::move(settings), "settings")),
      _dataContainer(DataStorage::Required(std::move(dataContainer), "dataContainer")),
      _internalLogger(DataStorage::Required(std::move(internalLogger), "internalLogger")) {}

PropertyList PropertyBuilder::BuildSystemProperties() {
  PropertyList properties = BuildCommonProperties();
  // The returned list lives until the loop ends, so its pointers can be moved out instead of
  // copied.
  for (std::shared_ptr<IProperty>& property : BuildAndroidProperties()) {
    properties.push_back(std::move(property));
  }
  return properties;
}

PropertyList PropertyBuilder::BuildCommonProperties() {
  // Built one after another in this order: the play-time and session counters subscribe to the focus
  // notices here, ahead of the session handlers.
  PropertyList properties;
  // PropertyContainer fills properties in list order, so a new one belongs at the place where its
  // member should appear in the record.
  properties.push_back(std::make_shared<EventIdProperty>());
  properties.push_back(std::make_shared<CurrentBuildVersionProperty>());
  properties.push_back(std::make_shared<CurrentBuildNumberProperty>());
  properties.push_back(std::make_shared<DeviceTimeProperty>());
  properties.push_back(std::make_shared<PlatformProperty>());
  properties.push_back(std::make_shared<TimeZoneProperty>());
  properties.push_back(std::make_shared<AppIdProperty>(_settings));
  properties.push_back(std::make_shared<InstallVersionProperty>(_dataContainer));
  properties.push_back(std::make_shared<AbTestGroupProperty>(_dataContainer));
  properties.push_back(std::make_shared<InstallNumberProperty>(_dataContainer));
  // Counts today on construction if the stored date is earlier, then checks again on each frame,
  // so the count moves on even when no event is sent.
  properties.push_back(std::make_shared<ActiveDayProperty>(_dataContainer));
  properties.push_back(std::make_shared<FirstLaunchDateProperty>(_dataContainer));
  properties.push_back(std::make_shared<AppmetricaIdProperty>(_dataContainer));
  properties.push_back(std::make_shared<AppsflyerIdProperty>(_dataContainer));
  properties.push_back(std::make_shared<IsValidInstallProperty>(_dataContainer));
  properties.push_back(std::make_shared<IsTestProperty>(_dataContainer));
  // Construction folds the previous session's seconds into the stored total and starts measuring
  // from now.
  properties.push_back(std::make_shared<PlaytimeSecondsProperty>(_settings, _dataContainer));
  // Adds one to the stored session number when built. It keeps its own focus time, apart from the
  // play-time counter's, but both ask the same settings whether a session has ended.
  properties.push_back(std::make_shared<SessionNumberProperty>(_settings, _dataContainer));
  // The first lookup starts inside this constructor with the URL and timeout the settings hold
  // now; values set later are used only by later lookups.
  properties.push_back(std::make_shared<CountryCodeProperty>(_settings, _dataContainer, _internalLogger));
  properties.push_back(std::make_shared<DeviceInfoProperty>());
  return properties;
}

PropertyList PropertyBuilder::BuildAndroidProperties() {
  // Kept out of the common list, so it comes last in the system part.
  return {std::make_shared<InstallPackageProperty>()};
}

PropertyList PropertyBuilder::BuildIosProperties() {
  return {};
}

}  // namespace Orvalle::BiAnalytics
