// The save handler of file documents: applies each change, gathers the changed documents and saves them on
// a worker thread when a flush asks.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.collections-concurrent/Runtime/SynchronizedHashSet.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IHandlerDocumentSave.h"

namespace Orvalle::DataStorage {

// Any thread may add changes. PrepareChangesToSend must not run while a send is in progress, as the flush
// service keeps to.
class HandlerDocumentSaveFile final : public IHandlerDocumentSave<DocumentStoredFile> {
 public:
  using Documents = Collections::Concurrent::SynchronizedHashSet<std::shared_ptr<DocumentStoredFile>>;

  bool HasChangesToSend() override { return _documentsChanged.Count() > 0; }
  bool CanAddChange(const std::shared_ptr<DocumentStoredFile>&) override { return true; }
  void AddDocumentChange(const std::shared_ptr<DocumentStoredFile>& document, const std::string& key,
                         FieldValue value) override;
  // Takes the changed set in one lock, so a change arriving meanwhile waits for the next flush.
  void PrepareChangesToSend() override;
  // Saves the documents to send one after another on a worker thread and then drops them from the send set;
  // the first failure ends the task and leaves the set as it was, so the next flush tries again.
  engine::Task<void> SendChanges() override;

 private:
  Documents _documentsChanged;
  std::shared_ptr<Documents> _documentsToSend = std::make_shared<Documents>();
};

}  // namespace Orvalle::DataStorage
