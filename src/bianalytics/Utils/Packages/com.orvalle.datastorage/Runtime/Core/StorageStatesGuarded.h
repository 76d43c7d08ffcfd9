// A state store that asks a guard before each read or write of the store it wraps.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IGuardOperateData.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"

namespace Orvalle::DataStorage {

// A refused write or delete is dropped silently, a refused read answers the default and a refused presence
// test false. An absent guard allows everything.
template <class TState>
class StorageStatesGuarded final : public IStorageStates<TState> {
 public:
  StorageStatesGuarded(std::shared_ptr<IStorageStates<TState>> storageStates,
                       std::shared_ptr<IGuardOperateData> guardOperateData)
      : _storageStates(Required(std::move(storageStates), "storageStates")),
        _guardOperateData(std::move(guardOperateData)) {}

  // Listed without asking the guard.
  StateKeys KeysOfStates() override { return _storageStates->KeysOfStates(); }
  void SetState(const std::string& key, TState value) override {
    if (CanWrite()) {
      _storageStates->SetState(key, std::move(value));
    }
  }
  TState GetState(const std::string& key, TState defaultValue) override {
    return CanRead() ? _storageStates->GetState(key, std::move(defaultValue)) : defaultValue;
  }
  void DeleteState(const std::string& key) override {
    if (CanWrite()) {
      _storageStates->DeleteState(key);
    }
  }
  bool Has(const std::string& key) override { return CanRead() && _storageStates->Has(key); }

 private:
  bool CanRead() { return !_guardOperateData || _guardOperateData->CanOperateRead(); }
  bool CanWrite() { return !_guardOperateData || _guardOperateData->CanOperateWrite(); }

  std::shared_ptr<IStorageStates<TState>> _storageStates;
  std::shared_ptr<IGuardOperateData> _guardOperateData;
};

}  // namespace Orvalle::DataStorage
