// The file document's fields under its lock, its read with the changes made before it, and its saves.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"

#include <utility>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/WorkerThreads.h"

namespace Orvalle::DataStorage {
namespace {

// Keeps a document's fields in memory and moves them to and from its file. AddFieldChange passes a
// change to the save handler, or straight to UpdateField once the handler is gone. Until the first
// read, UpdateField also records it, so that Read can lay it over the file's fields. SaveSync
// reads first if that has not happened, then writes a copy. _dataLock guards the fields and is
// released during file access; _saveLock is taken before it.
void Apply(FieldMap& fields, const std::string& key, FieldValue value) {
  if (value.IsAbsent()) {
    fields.erase(key);
  } else {
    fields[key] = std::move(value);
  }
}

// The fields that have a text form; the path of each object value left out goes to `dropped`.
FieldMap WithoutObjects(const FieldMap& fields, const std::string& prefix,
                        std::vector<std::string>& dropped) {
  FieldMap kept;
  for (const auto& [key, value] : fields) {
    if (value.IsObject()) {
      dropped.push_back(prefix + key);
    } else if (const FieldMap* map = value.Map()) {
      // The prefix grows with each level, so an object under "b" in map "a" is reported as "a.b".
      // A map left with no fields is still kept.
      kept.emplace(key, WithoutObjects(*map, prefix + key + ".", dropped));
    } else {
      kept.emplace(key, value);
    }
  }
  return kept;
}

}  // namespace

DocumentStoredFile::DocumentStoredFile(
    std::string id, std::shared_ptr<ProviderFileDocument> fileProvider,
    std::shared_ptr<IHandlerDocumentSave<DocumentStoredFile>> handlerDocumentSave,
    std::shared_ptr<IInternalLogger> logger)
    : _id(std::move(id)),
      _fileProvider(std::move(fileProvider)),
      _handlerDocumentSave(Required(std::move(handlerDocumentSave), "handlerDocumentSave")),
      _logger(Required(std::move(logger), "logger")) {}

FieldMap DocumentStoredFile::GetData() {
  std::lock_guard lock(_dataLock);
  return _data.value_or(FieldMap());
}

std::optional<FieldValue> DocumentStoredFile::GetField(const std::string& key) {
  std::lock_guard lock(_dataLock);
  if (!_data) {
    return std::nullopt;
  }
  auto found = _data->find(key);
  return found == _data->end() ? std::nullopt : std::optional<FieldValue>(found->second);
}

void DocumentStoredFile::AddFieldChange(const std::string& key, FieldValue value) {
  if (std::shared_ptr<IHandlerDocumentSave<DocumentStoredFile>> handler = _handlerDocumentSave.lock()) {
    handler->AddDocumentChange(shared_from_this(), key, std::move(value));
    return;
  }
  _logger->Log(LogTag::System, "The save handler of document " + _id + " is gone: the change to " + key +
                                   " is kept in memory only");
  UpdateField(key, std::move(value));
}

void DocumentStoredFile::UpdateField(const std::string& key, FieldValue value) {
  std::lock_guard lock(_dataLock);
  if (!_read) {
    // Copied, because the value is moved into _data below. Removals are recorded too, or the
    // file's old field would come back at the first read.
    _changesBeforeRead[key] = value;
  }
  if (!_data) {
    _data.emplace();
  }
  Apply(*_data, key, std::move(value));
}

void DocumentStoredFile::Read() {
  if (!_fileProvider) {
    return;
  }
  std::optional<FieldMap> stored = _fileProvider->Read();
  std::lock_guard lock(_dataLock);
  if (!_read) {
    // With a=1 and b=2 in the file, a recorded a=5 and a removal of b leave only a=5.
    for (auto& [key, value] : _changesBeforeRead) {
      if (!stored) {
        stored.emplace();
      }
      Apply(*stored, key, std::move(value));
    }
    _changesBeforeRead.clear();
    _read = true;
  }
  if (stored) {
    _data = std::move(stored);
  }
}

engine::Task<void> DocumentStoredFile::Save() {
  // The captured pointer keeps the document alive until the worker has finished.
  return engine::RunOnWorkerThread([self = shared_from_this()] { self->SaveSync(); });
}

void DocumentStoredFile::SaveSync() {
  if (!_fileProvider) {
    return;
  }
  std::lock_guard saving(_saveLock);
  bool read = false;
  {
    std::lock_guard lock(_dataLock);
    read = _read;
  }
  // Read takes _dataLock itself and std::mutex is not recursive, so the flag is copied out and the
  // lock released first.
  if (!read) {
    Read();
  }
  std::vector<std::string> dropped;
  FieldMap fields;
  {
    std::lock_guard lock(_dataLock);
    fields = WithoutObjects(_data.value_or(FieldMap()), "", dropped);
  }
  for (const std::string& path : dropped) {
    _logger->Log(LogTag::System, "The object in field " + path + " of document " + _id + " is not written");
  }
  _fileProvider->Save(fields);
}

void DocumentStoredFile::Delete() {
  if (!_fileProvider) {
    return;
  }
  {
    std::lock_guard lock(_dataLock);
    // With the changes dropped and the document marked as read, a later save writes the fields in
    // memory without reading the file first.
    _changesBeforeRead.clear();
    _read = true;
  }
  _fileProvider->Delete();
}

}  // namespace Orvalle::DataStorage
