// Moving changed file documents to the send set and saving them off the main thread.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/HandlerDocumentSaveFile.h"

#include <utility>
#include <vector>

#include "engine/WorkerThreads.h"

namespace Orvalle::DataStorage {

// Collects changed documents in one set, moves them to a second set and saves that one on a worker
// thread.
void HandlerDocumentSaveFile::AddDocumentChange(const std::shared_ptr<DocumentStoredFile>& document,
                                                const std::string& key, FieldValue value) {
  document->UpdateField(key, std::move(value));
  // Added after the update, so a flush that takes the document finds the new value in it.
  _documentsChanged.Add(document);
}

void HandlerDocumentSaveFile::PrepareChangesToSend() {
  // Joins any documents left by a failed send.
  _documentsToSend->AddRange(_documentsChanged.TakeAll());
}

engine::Task<void> HandlerDocumentSaveFile::SendChanges() {
  std::vector<std::shared_ptr<DocumentStoredFile>> documents = _documentsToSend->GetEnumerator();
  if (documents.empty()) {
    return engine::Task<void>::CompletedTask();
  }
  // Captures the set's shared pointer rather than this, so the set outlives the handler if need
  // be.
  return engine::RunOnWorkerThread([toSend = _documentsToSend, documents = std::move(documents)] {
    for (const auto& document : documents) {
      document->SaveSync();
    }
    // Removal waits for the whole batch: if the second of three saves throws, all three stay.
    for (const auto& document : documents) {
      toSend->Remove(document);
    }
  });
}

}  // namespace Orvalle::DataStorage
