// A family of stored values, one per sub-key, each under a key made from a template.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/HandlerList.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"
#include "lang/Format.h"

namespace Orvalle::DataStorage {

// Never follows the store's external changes; with `isMerged` it copies every sub-key of its range on a
// merge. Its subscription to the store ends with it.
template <class TValue, class TNestedKey>
class DataStorageValueNested {
 public:
  DataStorageValueNested(std::shared_ptr<IStorage> storage, bool isMerged, std::string keyTemplate,
                         TValue defaultValue, std::optional<std::vector<TNestedKey>> keysRange)
      : Storage(Required(std::move(storage), "storage")),
        DefaultValue(std::move(defaultValue)),
        KeyTemplate(std::move(keyTemplate)),
        _keysRange(std::move(keysRange)) {
    if (isMerged) {
      _merged =
          Storage->SubscribeStorageMerged([this](IStorage& from, IStorage& to) { OnMergeStorage(from, to); });
    }
  }
  virtual ~DataStorageValueNested() = default;
  DataStorageValueNested(const DataStorageValueNested&) = delete;
  DataStorageValueNested& operator=(const DataStorageValueNested&) = delete;

  const std::shared_ptr<IStorage> Storage;
  const TValue DefaultValue;
  // A composite format with the placeholder {0}.
  const std::string KeyTemplate;

  [[nodiscard]] engine::Subscription SubscribeValueExternallyChanged(std::function<void()> handler) {
    return _valueExternallyChanged.Subscribe(std::move(handler));
  }
  void UnsubscribeValueExternallyChanged(engine::Subscription& subscription) { subscription.Unsubscribe(); }

  // No notification.
  void SetValue(const TNestedKey& nestedKey, TValue value) {
    SetToStorage(*Storage, GetKey(nestedKey), std::move(value));
  }
  TValue GetValue(const TNestedKey& nestedKey) { return GetFromStorage(*Storage, GetKey(nestedKey)); }
  bool HasValue(const TNestedKey& nestedKey) { return Storage->Has(GetKey(nestedKey)); }

 protected:
  virtual TValue GetFromStorage(IStorage& storage, const std::string& key) = 0;
  virtual void SetToStorage(IStorage& storage, const std::string& key, TValue value) = 0;
  // Writes every sub-key of the range into the target, the default for those the source lacks, then raises
  // ValueExternallyChanged once; std::invalid_argument without a range.
  virtual void OnMergeStorage(IStorage& storageFrom, IStorage& storageTo) {
    if (!_keysRange) {
      throw std::invalid_argument("Value cannot be null. (Parameter 'keysRange')");
    }
    for (const TNestedKey& nestedKey : *_keysRange) {
      const std::string key = GetKey(nestedKey);
      SetToStorage(storageTo, key, GetFromStorage(storageFrom, key));
    }
    _valueExternallyChanged.Invoke();
  }
  // The sub-key's default text as argument {0} of the template: a number format in the placeholder has no
  // effect on it, an alignment still pads.
  std::string GetKey(const TNestedKey& nestedKey) const {
    return lang::Format(KeyTemplate, lang::FormatArg(nestedKey).ToString(""));
  }

 private:
  std::optional<std::vector<TNestedKey>> _keysRange;
  HandlerList<> _valueExternallyChanged;
  engine::Subscription _merged;
};

}  // namespace Orvalle::DataStorage
