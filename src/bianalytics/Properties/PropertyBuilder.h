// Builds the system properties of the record once, in the record's member order; building runs their first
// steps (install build, first launch, session and day counters), which write the client's data.
#pragma once

#include <memory>
#include <vector>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Properties/IProperty.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

using PropertyList = std::vector<std::shared_ptr<IProperty>>;

class PropertyBuilder {
 public:
  PropertyBuilder(std::shared_ptr<BiSettings> settings, std::shared_ptr<IDataContainer> dataContainer,
                  std::shared_ptr<DataStorage::IInternalLogger> internalLogger);

  // The common list followed by the Android list.
  PropertyList BuildSystemProperties();
  PropertyList BuildCommonProperties();
  PropertyList BuildAndroidProperties();
  PropertyList BuildIosProperties();

 private:
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
};

}  // namespace Orvalle::BiAnalytics
