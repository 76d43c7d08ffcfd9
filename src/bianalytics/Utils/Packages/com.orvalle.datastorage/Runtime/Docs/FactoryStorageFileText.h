// Makes lines files whose companions' paths come from a path builder.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IBuilderPathStorageFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryStorageFileText.h"

namespace Orvalle::DataStorage {

// Holds one path builder and one logger and uses them for the lines files it makes, so files from
// the same factory follow the same naming of companions.
class FactoryStorageFileText : public IFactoryStorageFileText {
 public:
  FactoryStorageFileText(std::shared_ptr<IBuilderPathStorageFile> builderPath,
                         std::shared_ptr<IInternalLogger> logger);
  // Nothing is remembered between calls: asking twice for one path gives two separate objects over
  // the same files.
  std::shared_ptr<TextFileStorage> Create(const std::string& pathMain) override;

 private:
  std::shared_ptr<IBuilderPathStorageFile> _builderPath;
  std::shared_ptr<IInternalLogger> _logger;
};

}  // namespace Orvalle::DataStorage
