// A document kept in a file of its own: its fields live in memory, changed through the save handler, and
// are written when a flush saves the document.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IDocumentStored.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IHandlerDocumentSave.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderFileDocument.h"
#include "engine/Task.h"

namespace Orvalle::DataStorage {

// Any thread may change and read its fields. A document without a file provider keeps its fields in memory
// only. Object values are never written: each is logged and left out of the file.
class DocumentStoredFile final : public IDocumentStored,
                                 public std::enable_shared_from_this<DocumentStoredFile> {
 public:
  DocumentStoredFile(std::string id, std::shared_ptr<ProviderFileDocument> fileProvider,
                     std::shared_ptr<IHandlerDocumentSave<DocumentStoredFile>> handlerDocumentSave,
                     std::shared_ptr<IInternalLogger> logger);

  const std::string& Id() const override { return _id; }
  FieldMap GetData() override;
  std::optional<FieldValue> GetField(const std::string& key) override;
  // Hands the change to the save handler; the document must be owned by a std::shared_ptr. Once the handler
  // is gone the change is applied in memory only, with a log line.
  void AddFieldChange(const std::string& key, FieldValue value) override;
  // An absent value removes the field.
  void UpdateField(const std::string& key, FieldValue value);
  // Takes the file's fields in place of those in memory; changes made before the first read are laid over
  // them, so a document whose file exists never loses it to its first save.
  void Read();
  // Runs SaveSync on a worker thread.
  engine::Task<void> Save();
  // Writes the fields as they are now; the file's failure reaches the caller.
  void SaveSync();
  // Removes the document's files; the fields stay in memory.
  void Delete() override;

 private:
  const std::string _id;
  std::shared_ptr<ProviderFileDocument> _fileProvider;
  // Not owned: the handler keeps its changed documents alive until they are saved, and its owner keeps it.
  std::weak_ptr<IHandlerDocumentSave<DocumentStoredFile>> _handlerDocumentSave;
  std::shared_ptr<IInternalLogger> _logger;
  std::mutex _dataLock;
  // Absent until the first field update.
  std::optional<FieldMap> _data;
  // The changes since construction, absent values for removals, until the file was read.
  FieldMap _changesBeforeRead;
  bool _read = false;
  // One save at a time, so an older snapshot never overwrites a newer one.
  std::mutex _saveLock;
};

}  // namespace Orvalle::DataStorage
