// Every state in one field of one document, under its key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldState.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderDocumentStored.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IStrategyStatesDocument.h"

namespace Orvalle::DataStorage {

// Keeps the states as fields of a single document, each field named by its state's key, with
// FieldState converting in both directions. The document is fetched from the provider on each
// call, so none is held here between calls.
template <class TState, class TDocument>
class StrategyStatesDocumentFieldByKey final : public IStrategyStatesDocument<TState> {
 public:
  explicit StrategyStatesDocumentFieldByKey(
      std::shared_ptr<IProviderDocumentStored<TDocument>> providerDocumentStored)
      : _providerDocumentStored(std::move(providerDocumentStored)) {}

  bool CanOperate() override { return _providerDocumentStored->IsLoaded(); }
  void AddChangeToDocument(const std::string& key, TState state) override {
    std::shared_ptr<TDocument> document = _providerDocumentStored->GetDocument();
    // The first change creates the document when there is none; loading never does.
    if (!document) {
      document = _providerDocumentStored->CreateDocument();
    }
    // An empty state is converted and recorded too, not skipped.
    document->AddFieldChange(key, FieldState<TState>::ToField(state));
  }
  // A field of another kind than the state's gives the empty state of its key.
  std::map<std::string, TState> LoadStates() override {
    std::map<std::string, TState> states;
    // Without a document the map is empty. Otherwise each field becomes an entry, so a field that
    // holds no state still shows up among the keys.
    if (std::shared_ptr<TDocument> document = _providerDocumentStored->GetDocument()) {
      for (const auto& [key, value] : document->GetData()) {
        states[key] = FieldState<TState>::FromField(value);
      }
    }
    return states;
  }

 private:
  std::shared_ptr<IProviderDocumentStored<TDocument>> _providerDocumentStored;
};

}  // namespace Orvalle::DataStorage
