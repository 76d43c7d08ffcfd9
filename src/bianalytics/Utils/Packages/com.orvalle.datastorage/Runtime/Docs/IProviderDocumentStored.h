// Gives one document, creating it on request.
#pragma once

#include <memory>

namespace Orvalle::DataStorage {

template <class TDocument>
class IProviderDocumentStored {
 public:
  virtual ~IProviderDocumentStored() = default;
  // None until the document is created or loaded.
  virtual std::shared_ptr<TDocument> GetDocument() = 0;
  // The provider's data is ready to be read and written.
  virtual bool IsLoaded() = 0;
  virtual std::shared_ptr<TDocument> CreateDocument() = 0;
};

}  // namespace Orvalle::DataStorage
