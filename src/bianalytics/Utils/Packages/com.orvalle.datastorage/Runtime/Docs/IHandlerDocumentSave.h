// Applies field changes to documents, remembers the changed ones and saves them when a flush asks.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValue.h"
#include "engine/Task.h"

namespace Orvalle::DataStorage {

template <class T>
class IHandlerDocumentSave {
 public:
  virtual ~IHandlerDocumentSave() = default;
  // Changed documents wait that no PrepareChangesToSend has taken yet.
  virtual bool HasChangesToSend() = 0;
  virtual bool CanAddChange(const std::shared_ptr<T>& document) = 0;
  // Applies the change to the document's fields and marks it changed; nothing is written yet.
  virtual void AddDocumentChange(const std::shared_ptr<T>& document, const std::string& key,
                                 FieldValue value) = 0;
  // Moves the changed documents into the set to save; changes arriving later wait for the next flush.
  virtual void PrepareChangesToSend() = 0;
  // Saves the set taken by the last PrepareChangesToSend; ends when all are saved.
  virtual engine::Task<void> SendChanges() = 0;
};

}  // namespace Orvalle::DataStorage
