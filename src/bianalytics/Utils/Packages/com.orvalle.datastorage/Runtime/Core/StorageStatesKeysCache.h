// A state store that keeps each state under the key its key mapper gives.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/IKeysCache.h"

namespace Orvalle::DataStorage {

// Translates the key of each state operation and passes the call on, holding no states itself.
// Listing is the exception: keys go in as the caller's and come out as the mapper's, with no way
// back here.
template <class TState>
class StorageStatesKeysCache final : public IStorageStates<TState> {
 public:
  StorageStatesKeysCache(std::shared_ptr<IStorageStates<TState>> storageStates,
                         std::shared_ptr<KeysCache::IKeysCache> keysCache)
      : _storageStates(Required(std::move(storageStates), "storageStates")),
        _keysCache(Required(std::move(keysCache), "keysCache")) {}

  // The inner store's keys, so the mapped ones.
  StateKeys KeysOfStates() override { return _storageStates->KeysOfStates(); }
  void SetState(const std::string& key, TState value) override {
    // If the mapper turns "score" into "k1", the state is kept under "k1"; passing the listed "k1"
    // back in would map it a second time.
    _storageStates->SetState(_keysCache->GetKey(key), std::move(value));
  }
  TState GetState(const std::string& key, TState defaultValue) override {
    return _storageStates->GetState(_keysCache->GetKey(key), std::move(defaultValue));
  }
  void DeleteState(const std::string& key) override { _storageStates->DeleteState(_keysCache->GetKey(key)); }
  // Uses the same mapping as SetState, so both must change together or written states seem
  // missing.
  bool Has(const std::string& key) override { return _storageStates->Has(_keysCache->GetKey(key)); }

 private:
  std::shared_ptr<IStorageStates<TState>> _storageStates;
  std::shared_ptr<KeysCache::IKeysCache> _keysCache;
};

}  // namespace Orvalle::DataStorage
