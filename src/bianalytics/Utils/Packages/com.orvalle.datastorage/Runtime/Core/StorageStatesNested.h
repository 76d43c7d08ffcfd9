// A store of child state stores, one per key, each made by the factory when its key is first used.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"

namespace Orvalle::DataStorage {

template <class TState>
class StorageStatesNested final : public IStorageStates<std::shared_ptr<IStorageStates<TState>>> {
 public:
  using Child = std::shared_ptr<IStorageStates<TState>>;

  explicit StorageStatesNested(std::shared_ptr<IFactoryStorageStates<TState>> factory)
      : _factory(Required(std::move(factory), "factory")) {}

  // The keys of all children's states, child after child in key order; a child without keys adds none.
  StateKeys KeysOfStates() override {
    std::vector<std::string> keys;
    for (const auto& [key, child] : _children) {
      if (StateKeys childKeys = child ? child->KeysOfStates() : std::nullopt) {
        keys.insert(keys.end(), childKeys->begin(), childKeys->end());
      }
    }
    return keys;
  }
  // Children come only from the factory.
  void SetState(const std::string&, Child) override { throw NotSupportedError(); }
  // The default is never used.
  Child GetState(const std::string& key, Child) override {
    auto it = _children.find(key);
    if (it == _children.end()) {
      it = _children.emplace(key, _factory->CreateStateContainer()).first;
    }
    return it->second;
  }
  // The child's own states are not deleted.
  void DeleteState(const std::string& key) override { _children.erase(key); }
  // Makes the child like GetState.
  bool Has(const std::string& key) override { return GetState(key, nullptr) != nullptr; }

 private:
  std::shared_ptr<IFactoryStorageStates<TState>> _factory;
  std::map<std::string, Child> _children;
};

}  // namespace Orvalle::DataStorage
