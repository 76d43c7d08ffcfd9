// A stored document: a text id and a map of named fields, changed only through its save handler.
#pragma once

#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValue.h"

namespace Orvalle::DataStorage {

class IDocumentStored {
 public:
  virtual ~IDocumentStored() = default;
  virtual const std::string& Id() const = 0;
  // A copy of the fields taken under the document's lock, since writers may be on other threads.
  virtual FieldMap GetData() = 0;
  // One field under the lock, without copying the map: none when the key is not held.
  virtual std::optional<FieldValue> GetField(const std::string& key) = 0;
  virtual void AddFieldChange(const std::string& key, FieldValue value) = 0;
  virtual void Delete() = 0;
};

}  // namespace Orvalle::DataStorage
