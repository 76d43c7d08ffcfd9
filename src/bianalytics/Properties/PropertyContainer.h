// A part of the record: its properties filled in order into one reused dictionary, a failing one logged
// and left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bianalytics/Properties/IProperty.h"
#include "bianalytics/Properties/IPropertyContainer.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

class PropertyContainer final : public IPropertyContainer {
 public:
  PropertyContainer(std::string key, std::vector<std::shared_ptr<IProperty>> properties,
                    std::shared_ptr<DataStorage::IInternalLogger> internalLogger);

  const std::string& Key() const override { return _key; }
  // The same dictionary every time, emptied and refilled: turn it into text before the next aggregation.
  const BiDictionary& Aggregate() override;

 private:
  std::string _key;
  std::vector<std::shared_ptr<IProperty>> _properties;
  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
  BiDictionary _cache;
};

}  // namespace Orvalle::BiAnalytics
