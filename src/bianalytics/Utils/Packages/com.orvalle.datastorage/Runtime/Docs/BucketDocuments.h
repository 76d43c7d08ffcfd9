// One bucket of a fielded collection: the documents held as the fields of one bucket document.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFromBucket.h"

namespace Orvalle::DataStorage {

// For one caller at a time.
template <class TBucketDocument>
class BucketDocuments {
 public:
  using Document = DocumentStoredFromBucket<TBucketDocument>;

  // Reads the bucket document's fields: a field map gives a document of that map, any other value an empty
  // document of its key.
  BucketDocuments(std::shared_ptr<TBucketDocument> bucketDocumentStored, int limitDocumentsCount)
      : _bucketDocumentStored(std::move(bucketDocumentStored)), _limitDocumentsCount(limitDocumentsCount) {
    if (!_bucketDocumentStored) {
      return;
    }
    for (const auto& [key, value] : _bucketDocumentStored->GetData()) {
      const FieldMap* map = value.Map();
      _documentsMap[key] = std::make_shared<Document>(_bucketDocumentStored, key, map ? *map : FieldMap());
    }
  }

  std::shared_ptr<Document> GetDocument(const std::string& id) const {
    auto found = _documentsMap.find(id);
    return found == _documentsMap.end() ? nullptr : found->second;
  }
  bool CanAddDocument() const {
    return _limitDocumentsCount == -1 || static_cast<int>(_documentsMap.size()) < _limitDocumentsCount;
  }
  // Written to the bucket document at the new document's first field change.
  std::shared_ptr<Document> CreateDocumentAndAdd(const std::string& id) {
    auto document = std::make_shared<Document>(_bucketDocumentStored, id, FieldMap());
    _documentsMap[id] = document;
    return document;
  }

 private:
  std::shared_ptr<TBucketDocument> _bucketDocumentStored;
  std::map<std::string, std::shared_ptr<Document>> _documentsMap;
  int _limitDocumentsCount;
};

}  // namespace Orvalle::DataStorage
