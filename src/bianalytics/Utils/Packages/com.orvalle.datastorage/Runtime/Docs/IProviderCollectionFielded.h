// A collection of documents by id, packed into bucket documents.
#pragma once

#include <memory>
#include <string>

namespace Orvalle::DataStorage {

template <class TDocument>
class IProviderCollectionFielded {
 public:
  virtual ~IProviderCollectionFielded() = default;
  // None when no bucket holds the id.
  virtual std::shared_ptr<TDocument> GetDocument(const std::string& id) = 0;
  // Does not look for a document of the id already held: callers ask GetDocument first.
  virtual std::shared_ptr<TDocument> CreateDocumentAndAdd(const std::string& id) = 0;
  virtual bool IsLoaded() = 0;
};

}  // namespace Orvalle::DataStorage
