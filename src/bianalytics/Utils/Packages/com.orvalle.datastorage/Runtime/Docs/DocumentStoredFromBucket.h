// A document stored as one field of a bucket document: the field holds the document's whole map.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IDocumentStored.h"

namespace Orvalle::DataStorage {

// Any thread may change and read its fields: each change writes a copy of the whole map as its bucket field
// while holding the document's lock, so the bucket always gets the newest map last.
template <class TBucketDocument>
class DocumentStoredFromBucket final : public IDocumentStored {
 public:
  DocumentStoredFromBucket(std::shared_ptr<TBucketDocument> bucketDocumentStored, std::string id,
                           FieldMap data)
      : _bucketDocumentStored(std::move(bucketDocumentStored)), _data(std::move(data)), _id(std::move(id)) {}

  const std::string& Id() const override { return _id; }
  FieldMap GetData() override {
    std::lock_guard lock(_lock);
    return _data;
  }
  std::optional<FieldValue> GetField(const std::string& key) override {
    std::lock_guard lock(_lock);
    auto found = _data.find(key);
    return found == _data.end() ? std::nullopt : std::optional<FieldValue>(found->second);
  }
  // An absent value stays in the map as an empty entry.
  void AddFieldChange(const std::string& key, FieldValue value) override {
    std::lock_guard lock(_lock);
    _data[key] = std::move(value);
    _bucketDocumentStored->AddFieldChange(_id, FieldValue(_data));
  }
  // Empties the map and drops this document's field from the bucket; the bucket document and the documents
  // beside this one stay.
  void Delete() override {
    std::lock_guard lock(_lock);
    _data.clear();
    _bucketDocumentStored->AddFieldChange(_id, FieldValue());
  }

 private:
  std::shared_ptr<TBucketDocument> _bucketDocumentStored;
  std::mutex _lock;
  FieldMap _data;
  const std::string _id;
};

}  // namespace Orvalle::DataStorage
