// The "country" of a record's system part: the lookup's answer of this run, else the code stored by an
// earlier run, else "Unknown"; while the code is unknown each event starts a lookup, one at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Location/LocationDeterminer.h"
#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Properties/IProperty.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

class CountryCodeProperty final : public BaseProperty<std::string> {
 public:
  CountryCodeProperty(std::shared_ptr<BiSettings> settings, std::shared_ptr<IDataContainer> dataContainer,
                      std::shared_ptr<DataStorage::IInternalLogger> internalLogger);
  std::string Key() override { return BiInternalKeys::CountryCode; }
  std::string Value() override;

 private:
  // Null, empty or "Unknown".
  static bool IsUnknown(const std::optional<std::string>& code);
  void TryUpdate();
  void OnLookupEnded(const engine::Task<std::string>& lookup);

  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  LocationDeterminer _locationDeterminer;
  std::string _currentCountry = LocationInfo::Unknown;
  bool _requestInFlight = false;
  // Ends with the property, so a lookup that answers later finds it gone.
  std::shared_ptr<CountryCodeProperty*> _self;
};

}  // namespace Orvalle::BiAnalytics
