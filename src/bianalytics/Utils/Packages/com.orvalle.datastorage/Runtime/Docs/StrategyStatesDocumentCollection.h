// Every state in a state collection.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderCollectionStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IStrategyStatesDocument.h"

namespace Orvalle::DataStorage {

// Passes the work of a state document straight on to a state collection provider and holds no
// states itself: loading returns the provider's whole map, and each change becomes one SetState by
// key.
template <class TState>
class StrategyStatesDocumentCollection final : public IStrategyStatesDocument<TState> {
 public:
  explicit StrategyStatesDocumentCollection(
      std::shared_ptr<IProviderCollectionStates<TState>> providerCollectionStates)
      : _providerCollectionStates(std::move(providerCollectionStates)) {}

  bool CanOperate() override { return _providerCollectionStates->IsLoaded(); }
  // An empty state is passed on like any other, which is how a removal by
  // StorageStatesDocumentSerialized arrives at the provider.
  void AddChangeToDocument(const std::string& key, TState state) override {
    _providerCollectionStates->SetState(key, std::move(state));
  }
  std::map<std::string, TState> LoadStates() override { return _providerCollectionStates->GetStates(); }

 private:
  std::shared_ptr<IProviderCollectionStates<TState>> _providerCollectionStates;
};

}  // namespace Orvalle::DataStorage
