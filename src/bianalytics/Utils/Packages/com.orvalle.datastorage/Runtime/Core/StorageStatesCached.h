// A state store that keeps every state it has read or written in memory before the store it wraps.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IHandlerClearDataCacheRemote.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"

namespace Orvalle::DataStorage {

template <class T>
class StorageStatesCached final : public IStorageStates<T>, public IHandlerClearDataCacheRemote {
 public:
  explicit StorageStatesCached(std::shared_ptr<IStorageStates<T>> storageStates)
      : _storageStates(Required(std::move(storageStates), "storageStates")) {}

  StateKeys KeysOfStates() override { return _storageStates->KeysOfStates(); }
  // Writes through every time, equal or not.
  void SetState(const std::string& key, T value) override {
    _cache.insert_or_assign(key, value);
    _storageStates->SetState(key, std::move(value));
  }
  // The first answer is kept, a default included: later defaults of the key are not seen until it is set,
  // deleted or the cache cleared.
  T GetState(const std::string& key, T defaultValue) override {
    if (auto it = _cache.find(key); it != _cache.end()) {
      return it->second;
    }
    T state = _storageStates->GetState(key, std::move(defaultValue));
    _cache.insert_or_assign(key, state);
    return state;
  }
  void DeleteState(const std::string& key) override {
    _cache.erase(key);
    _storageStates->DeleteState(key);
  }
  bool Has(const std::string& key) override { return _storageStates->Has(key); }
  void ClearCacheOfData() override { _cache.clear(); }

 private:
  std::shared_ptr<IStorageStates<T>> _storageStates;
  std::map<std::string, T> _cache;
};

}  // namespace Orvalle::DataStorage
