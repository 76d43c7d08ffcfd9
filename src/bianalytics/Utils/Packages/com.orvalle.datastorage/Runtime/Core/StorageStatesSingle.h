// A state store over one inner store that its factory makes on first use.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IGuardOperateData.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"

namespace Orvalle::DataStorage {

// Reads and writes ask the guard, when there is one; deletes never do. While the factory gives no store,
// reads answer the default (presence false, no keys) and changes are dropped.
template <class TState>
class StorageStatesSingle final : public IStorageStates<TState> {
 public:
  StorageStatesSingle(std::shared_ptr<IFactoryStorageStates<TState>> factory,
                      std::shared_ptr<IGuardOperateData> guardOperateData)
      : _factory(Required(std::move(factory), "factory")), _guardOperateData(std::move(guardOperateData)) {}

  // Absent when reads are refused.
  StateKeys KeysOfStates() override {
    IStorageStates<TState>* inner = Inner();
    return CanRead() && inner ? inner->KeysOfStates() : std::nullopt;
  }
  void SetState(const std::string& key, TState value) override {
    IStorageStates<TState>* inner = Inner();
    if (CanWrite() && inner) {
      inner->SetState(key, std::move(value));
    }
  }
  TState GetState(const std::string& key, TState defaultValue) override {
    IStorageStates<TState>* inner = Inner();
    return CanRead() && inner ? inner->GetState(key, std::move(defaultValue)) : defaultValue;
  }
  void DeleteState(const std::string& key) override {
    if (IStorageStates<TState>* inner = Inner()) {
      inner->DeleteState(key);
    }
  }
  bool Has(const std::string& key) override {
    IStorageStates<TState>* inner = Inner();
    return CanRead() && inner && inner->Has(key);
  }

 private:
  IStorageStates<TState>* Inner() {
    if (!_storageStates) {
      _storageStates = _factory->CreateStateContainer();
    }
    return _storageStates.get();
  }
  bool CanRead() { return !_guardOperateData || _guardOperateData->CanOperateRead(); }
  bool CanWrite() { return !_guardOperateData || _guardOperateData->CanOperateWrite(); }

  std::shared_ptr<IFactoryStorageStates<TState>> _factory;
  std::shared_ptr<IGuardOperateData> _guardOperateData;
  std::shared_ptr<IStorageStates<TState>> _storageStates;
};

}  // namespace Orvalle::DataStorage
