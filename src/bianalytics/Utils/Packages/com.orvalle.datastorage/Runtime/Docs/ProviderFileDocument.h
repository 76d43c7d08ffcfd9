// The file of one document: a lines file holding the document's fields as one converted line.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IConverterStorageData.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"

namespace Orvalle::DataStorage {

// Any thread may call it: the lines file locks itself.
class ProviderFileDocument {
 public:
  ProviderFileDocument(std::shared_ptr<TextFileStorage> file,
                       std::shared_ptr<IConverterStorageData<FieldMap>> converter,
                       std::shared_ptr<IInternalLogger> logger);

  // The fields of the main file's last line, else of the backup's; none when neither holds a readable line.
  // A file whose line does not convert is logged and copied aside as its name + "_unreadable" first.
  std::optional<FieldMap> Read();
  // Swaps in a main file of this one line; engine::IoError when it could not be written (logged).
  void Save(const FieldMap& fields);
  // Removes the main, temp and backup files.
  void Delete();

 private:
  std::optional<FieldMap> ReadLastLine(const std::string& path, bool backup);

  std::shared_ptr<TextFileStorage> _file;
  std::shared_ptr<IConverterStorageData<FieldMap>> _converter;
  std::shared_ptr<IInternalLogger> _logger;
};

}  // namespace Orvalle::DataStorage
