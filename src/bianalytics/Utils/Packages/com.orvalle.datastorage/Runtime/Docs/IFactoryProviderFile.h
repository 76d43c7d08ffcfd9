// Makes the file of one document.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderFileDocument.h"

namespace Orvalle::DataStorage {

// The seam through which bucket documents get their file object without knowing how it is stored.
class IFactoryProviderFile {
 public:
  virtual ~IFactoryProviderFile() = default;
  // FactoryProviderFile ignores the id and works from the path alone.
  virtual std::shared_ptr<ProviderFileDocument> Create(const std::string& pathMain,
                                                       const std::string& fileId) = 0;
};

}  // namespace Orvalle::DataStorage
