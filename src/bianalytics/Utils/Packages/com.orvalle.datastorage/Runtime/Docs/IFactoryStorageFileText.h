// Makes the lines file of a main path.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"

namespace Orvalle::DataStorage {

class IFactoryStorageFileText {
 public:
  virtual ~IFactoryStorageFileText() = default;
  virtual std::shared_ptr<TextFileStorage> Create(const std::string& pathMain) = 0;
};

}  // namespace Orvalle::DataStorage
