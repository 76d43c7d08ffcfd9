// Hands out the provider of a document by id.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderDocumentStored.h"

namespace Orvalle::DataStorage {

template <class T>
class IFactoryProviderDocument {
 public:
  virtual ~IFactoryProviderDocument() = default;
  virtual std::shared_ptr<IProviderDocumentStored<T>> GetOrCreateDocumentProvider(const std::string& id) = 0;
};

}  // namespace Orvalle::DataStorage
