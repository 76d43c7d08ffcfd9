// The document files of the factory, each over a lines file of its own path.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryProviderFile.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/Files.h"

namespace Orvalle::DataStorage {

// Builds document files over lines files, making sure first that the folder is there. The
// converter and logger are shared by the files it makes. The backup factory skips the Required
// step and may be null, so code added here must check it before use.
FactoryProviderFile::FactoryProviderFile(
    std::shared_ptr<IFactoryStorageFileText> factoryStorageFileText,
    std::shared_ptr<IConverterStorageData<FieldMap>> converterStorageData,
    std::shared_ptr<IFactoryContainerBackups> factoryContainerBackups,
    std::shared_ptr<IInternalLogger> logger)
    : _factoryStorageFileText(Required(std::move(factoryStorageFileText), "factoryStorageFileText")),
      _converterStorageData(Required(std::move(converterStorageData), "converterStorageData")),
      _factoryContainerBackups(std::move(factoryContainerBackups)),
      _logger(Required(std::move(logger), "logger")) {}

std::shared_ptr<ProviderFileDocument> FactoryProviderFile::Create(const std::string& pathMain,
                                                                  const std::string&) {
  // For "data/bucket_3.txt" this is "data"; a bare "bucket_3.txt" gives an empty path, and then no
  // folder is created.
  const std::filesystem::path folder = std::filesystem::path(pathMain).parent_path();
  try {
    if (!folder.empty() && !engine::Files::DirectoryExists(folder)) {
      engine::Files::CreateDirectory(folder);
    }
  } catch (...) {
    // The error stops here, so the caller still gets a document file even when its folder could
    // not be made.
    _logger->LogException(std::current_exception());
  }
  return std::make_shared<ProviderFileDocument>(_factoryStorageFileText->Create(pathMain),
                                                _converterStorageData, _logger);
}

}  // namespace Orvalle::DataStorage
