// The country member.
#include "bianalytics/Properties/CountryCodeProperty.h"

#include <utility>

#include "bianalytics/Data/BiSavedKeys.h"

namespace Orvalle::BiAnalytics {

// Supplies the country for a record without waiting for the network. Construction and each reading
// of the value start a lookup if the country is unknown and none is running; a reading then
// answers from memory, from the stored code or with "Unknown". A lookup's result comes back on the
// main thread, where a known country is kept and saved for later runs.
CountryCodeProperty::CountryCodeProperty(std::shared_ptr<BiSettings> settings,
                                         std::shared_ptr<IDataContainer> dataContainer,
                                         std::shared_ptr<DataStorage::IInternalLogger> internalLogger)
    : _settings(std::move(settings)),
      _dataContainer(std::move(dataContainer)),
      _locationDeterminer(std::move(internalLogger)),
      _self(std::make_shared<CountryCodeProperty*>(this)) {
  TryUpdate();
}

bool CountryCodeProperty::IsUnknown(const std::optional<std::string>& code) {
  // Stricter than LocationInfo::IsUnknown, which takes an empty country as known: here an empty
  // answer is neither reported nor saved.
  return !code || code->empty() || *code == LocationInfo::Unknown;
}

void CountryCodeProperty::TryUpdate() {
  if (!IsUnknown(_currentCountry) || _requestInFlight) {
    return;
  }
  // Set before the lookup starts, so that it cannot overwrite the reset made when the lookup ends.
  _requestInFlight = true;
  // The callback holds a weak pointer instead of the bare object: if the property is destroyed
  // first, lock() gives null and the answer is dropped.
  std::weak_ptr<CountryCodeProperty*> self = _self;
  _locationDeterminer
      .DetermineUserLocation(_settings->LocationRequestUrl().value_or(""),
                             _settings->LocationRequestTimeout())
      .ContinueWithOnMainThread([self](const engine::Task<std::string>& lookup) {
        if (const std::shared_ptr<CountryCodeProperty*> alive = self.lock(); alive) {
          (*alive)->OnLookupEnded(lookup);
        }
      });
}

void CountryCodeProperty::OnLookupEnded(const engine::Task<std::string>& lookup) {
  // Cleared whatever the outcome, so that the next event can try again after a failure.
  _requestInFlight = false;
  // The lookup yields the country known so far whatever fails; a faulted task counts as no answer.
  _currentCountry = lookup.IsCompletedSuccessfully() ? lookup.Result() : std::string(LocationInfo::Unknown);
  // An unknown result is not saved, so the code stored by an earlier run survives a failed lookup.
  if (!IsUnknown(_currentCountry)) {
    _dataContainer->SetString(BiSavedKeys::CountryCode, _currentCountry);
    _dataContainer->Save();
  }
}

std::string CountryCodeProperty::Value() {
  TryUpdate();
  if (!IsUnknown(_currentCountry)) {
    return _currentCountry;
  }
  // The stored code is not copied into _currentCountry, so lookups go on until this run has its
  // own answer. With "FR" stored and a failed lookup, this returns "FR" and the next event asks
  // again.
  const std::optional<std::string> stored = _dataContainer->GetString(BiSavedKeys::CountryCode, "");
  return IsUnknown(stored) ? std::string(LocationInfo::Unknown) : *stored;
}

}  // namespace Orvalle::BiAnalytics
