// Hands out one provider per id over one fielded collection.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryProviderDocument.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderDocumentFromCollection.h"

namespace Orvalle::DataStorage {

// For one caller at a time.
template <class TDocument>
class FactoryProviderDocumentFromCollection final : public IFactoryProviderDocument<TDocument> {
 public:
  explicit FactoryProviderDocumentFromCollection(
      std::shared_ptr<IProviderCollectionFielded<TDocument>> handlerCollectionFielded)
      : _handlerCollectionFielded(Required(std::move(handlerCollectionFielded), "handlerCollectionFielded")) {
  }

  // The same provider for an id for the life of the factory.
  std::shared_ptr<IProviderDocumentStored<TDocument>> GetOrCreateDocumentProvider(
      const std::string& id) override {
    auto& provider = _documentProviders[id];
    if (!provider) {
      provider = std::make_shared<ProviderDocumentFromCollection<TDocument>>(_handlerCollectionFielded);
      provider->BindId(id);
    }
    return provider;
  }

 private:
  std::shared_ptr<IProviderCollectionFielded<TDocument>> _handlerCollectionFielded;
  std::map<std::string, std::shared_ptr<ProviderDocumentFromCollection<TDocument>>> _documentProviders;
};

}  // namespace Orvalle::DataStorage
