// Makes document files over lines files, their line the converter's text (plain or encrypted) of the fields.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryContainerBackups.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryProviderFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryStorageFileText.h"

namespace Orvalle::DataStorage {

// The lines file keeps the former line as its backup, so the rotating backups are not needed: the backup
// factory is held for hosts that configure it, and may be absent.
class FactoryProviderFile : public IFactoryProviderFile {
 public:
  FactoryProviderFile(std::shared_ptr<IFactoryStorageFileText> factoryStorageFileText,
                      std::shared_ptr<IConverterStorageData<FieldMap>> converterStorageData,
                      std::shared_ptr<IFactoryContainerBackups> factoryContainerBackups,
                      std::shared_ptr<IInternalLogger> logger);
  // Creates the file's folder when it is missing (a failure logged); touches no file.
  std::shared_ptr<ProviderFileDocument> Create(const std::string& pathMain,
                                               const std::string& fileId) override;

 private:
  std::shared_ptr<IFactoryStorageFileText> _factoryStorageFileText;
  std::shared_ptr<IConverterStorageData<FieldMap>> _converterStorageData;
  std::shared_ptr<IFactoryContainerBackups> _factoryContainerBackups;
  std::shared_ptr<IInternalLogger> _logger;
};

}  // namespace Orvalle::DataStorage
