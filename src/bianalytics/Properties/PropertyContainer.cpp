// Aggregation of a record's part.
#include "bianalytics/Properties/PropertyContainer.h"

#include <exception>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {

// Turns a list of properties into one dictionary while keeping each property's failure from
// affecting the others. Aggregate empties the cache, lets the properties write into it in turn and
// passes whatever they throw to the logger.
PropertyContainer::PropertyContainer(std::string key, std::vector<std::shared_ptr<IProperty>> properties,
                                     std::shared_ptr<DataStorage::IInternalLogger> internalLogger)
    : _key(std::move(key)),
      _properties(std::move(properties)),
      _internalLogger(DataStorage::Required(std::move(internalLogger), "internalLogger")) {}

const BiDictionary& PropertyContainer::Aggregate() {
  // Without this, a property that fails now would leave its value from the previous record in
  // place.
  _cache.Clear();
  for (const std::shared_ptr<IProperty>& property : _properties) {
    try {
      // A null entry takes the same path as a missing value: one logged error, then the next
      // property.
      if (property == nullptr) {
        throw NullReferenceError("Value is null");
      }
      property->Fill(_cache);
    } catch (...) {
      // BaseProperty::Fill obtains the value before it touches the dictionary, so a property
      // without a value leaves no half-written entry.
      _internalLogger->LogException(std::current_exception());
    }
  }
  return _cache;
}

}  // namespace Orvalle::BiAnalytics
