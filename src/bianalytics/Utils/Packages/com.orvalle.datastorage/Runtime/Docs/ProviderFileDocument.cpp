// Reading a document's line with its fallbacks, and rewriting it through the lines file's swap.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderFileDocument.h"

#include <exception>
#include <utility>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/Files.h"

namespace Orvalle::DataStorage {

// Keeps a document's fields as one converted line. Read tries the main file and then the backup
// through the same helper, while Save converts the fields and leaves the file work to the lines
// file.
ProviderFileDocument::ProviderFileDocument(std::shared_ptr<TextFileStorage> file,
                                           std::shared_ptr<IConverterStorageData<FieldMap>> converter,
                                           std::shared_ptr<IInternalLogger> logger)
    : _file(Required(std::move(file), "file")),
      _converter(Required(std::move(converter), "converterStorageData")),
      _logger(Required(std::move(logger), "logger")) {}

std::optional<FieldMap> ProviderFileDocument::Read() {
  // The backup is touched only when the main file gave no fields.
  if (std::optional<FieldMap> fields = ReadLastLine(_file->PathFile(), false)) {
    return fields;
  }
  return ReadLastLine(_file->PathBackup(), true);
}

// The flag picks the file to read; the path only names it for the copy and the log, so the two
// must match.
std::optional<FieldMap> ProviderFileDocument::ReadLastLine(const std::string& path, bool backup) {
  std::vector<std::string> lines;
  try {
    lines = backup ? _file->StreamReadAllLinesBackup() : _file->StreamReadAllLines();
  } catch (...) {
    // A missing file is no document yet; another failure the lines file has logged.
    return std::nullopt;
  }
  // Trailing empty lines are skipped: of "a", "", "" the line "a" is converted.
  while (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
  }
  if (lines.empty()) {
    return std::nullopt;
  }
  try {
    return _converter->Parse(lines.back());
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  // Copied rather than moved, so the file stays in place; "doc" is kept as "doc_unreadable". A
  // failed copy is only logged, and the fallback to the backup still goes on.
  const std::string aside = path + "_unreadable";
  try {
    engine::Files::Copy(path, aside);
    _logger->Log(LogTag::System, "The unreadable document file " + path + " was kept as " + aside);
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  return std::nullopt;
}

void ProviderFileDocument::Save(const FieldMap& fields) {
  std::optional<std::string> line = _converter->Serialize(fields);
  // The lines file reports failure by its result, turned here into an exception so the caller
  // cannot miss it.
  if (!_file->StreamWriteLineAndSave(line.value_or(""))) {
    throw engine::IoError("the document file " + _file->PathFile() + " could not be written");
  }
}

void ProviderFileDocument::Delete() {
  _file->TryDeleteFiles();
}

}  // namespace Orvalle::DataStorage
