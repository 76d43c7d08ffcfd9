// A state store keeping the state objects themselves in documents, through a strategy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IHandlerClearDataCacheRemote.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IStrategyStatesDocument.h"

namespace Orvalle::DataStorage {

// For one caller at a time. `TState` is nullable (a std::shared_ptr), its empty value no state. Loads its
// states at the first operation the strategy allows, and again after ClearCacheOfData.
template <class TState>
class StorageStatesDocumentNonSerialized final : public IStorageStates<TState>,
                                                 public IHandlerClearDataCacheRemote {
 public:
  using Comparer = std::function<bool(const TState&, const TState&)>;

  // Without a comparer every SetState writes.
  StorageStatesDocumentNonSerialized(Comparer comparerState,
                                     std::shared_ptr<IStrategyStatesDocument<TState>> strategyStatesDocument)
      : _comparerState(std::move(comparerState)),
        _strategyStatesDocument(std::move(strategyStatesDocument)) {}

  StateKeys KeysOfStates() override {
    if (!_strategyStatesDocument->CanOperate()) {
      return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const auto& entry : States()) {
      keys.push_back(entry.first);
    }
    return keys;
  }
  // The empty state keeps the key, its state empty, and drops the document's field.
  void SetState(const std::string& key, TState value) override {
    if (!_strategyStatesDocument->CanOperate()) {
      return;
    }
    auto& states = States();
    auto held = states.find(key);
    if (held != states.end() && held->second && _comparerState && _comparerState(held->second, value)) {
      return;
    }
    states[key] = value;
    _strategyStatesDocument->AddChangeToDocument(key, std::move(value));
  }
  // A held empty state is returned as it is, not the default.
  TState GetState(const std::string& key, TState defaultValue) override {
    if (!Has(key)) {
      return defaultValue;
    }
    return States()[key];
  }
  void DeleteState(const std::string& key) override {
    if (!Has(key)) {
      return;
    }
    States().erase(key);
    _strategyStatesDocument->AddChangeToDocument(key, TState{});
  }
  bool Has(const std::string& key) override {
    return _strategyStatesDocument->CanOperate() && States().contains(key);
  }
  void ClearCacheOfData() override { _states.reset(); }

 private:
  std::map<std::string, TState>& States() {
    if (!_states) {
      _states = _strategyStatesDocument->LoadStates();
    }
    return *_states;
  }

  Comparer _comparerState;
  std::shared_ptr<IStrategyStatesDocument<TState>> _strategyStatesDocument;
  std::optional<std::map<std::string, TState>> _states;
};

}  // namespace Orvalle::DataStorage
