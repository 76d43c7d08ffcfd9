// The lines file of a main path with the builder's companions.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryStorageFileText.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {

// Joins a main path with the temp and backup paths the builder derives from it, and makes a lines
// file over the three.
FactoryStorageFileText::FactoryStorageFileText(std::shared_ptr<IBuilderPathStorageFile> builderPath,
                                               std::shared_ptr<IInternalLogger> logger)
    : _builderPath(Required(std::move(builderPath), "builderPath")),
      _logger(Required(std::move(logger), "logger")) {}

std::shared_ptr<TextFileStorage> FactoryStorageFileText::Create(const std::string& pathMain) {
  // C++ leaves the order of these two builder calls open, so a builder must not rely on one
  // running before the other.
  return std::make_shared<TextFileStorage>(pathMain, _builderPath->BuildPathTemp(pathMain),
                                           _builderPath->BuildPathBackupReplace(pathMain), _logger);
}

}  // namespace Orvalle::DataStorage
