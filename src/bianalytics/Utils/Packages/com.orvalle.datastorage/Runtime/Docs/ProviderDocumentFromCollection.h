// One document of a fielded collection, by the id it is bound to, as a document provider.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderCollectionFielded.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderDocumentStored.h"

namespace Orvalle::DataStorage {

// Narrows a whole collection to a single document, so that code written for one document, such as
// StorageDocument, can work on a collection entry. Each call passes the current id on to the
// shared collection, and no document is kept here.
template <class T>
class ProviderDocumentFromCollection final : public IProviderDocumentStored<T> {
 public:
  explicit ProviderDocumentFromCollection(
      std::shared_ptr<IProviderCollectionFielded<T>> providerCollectionFielded)
      : _providerCollectionFielded(
            Required(std::move(providerCollectionFielded), "providerCollectionFielded")) {}

  // Takes effect from the next call; a document handed out earlier still belongs to the former id.
  void BindId(std::string id) { DocumentId = std::move(id); }

  std::shared_ptr<T> GetDocument() override { return _providerCollectionFielded->GetDocument(DocumentId); }
  // Call it only after GetDocument gave none, since the collection does not look for the id.
  std::shared_ptr<T> CreateDocument() override {
    return _providerCollectionFielded->CreateDocumentAndAdd(DocumentId);
  }
  bool IsLoaded() override { return _providerCollectionFielded->IsLoaded(); }

  // Empty until bound.
  std::string DocumentId;

 private:
  std::shared_ptr<IProviderCollectionFielded<T>> _providerCollectionFielded;
};

}  // namespace Orvalle::DataStorage
