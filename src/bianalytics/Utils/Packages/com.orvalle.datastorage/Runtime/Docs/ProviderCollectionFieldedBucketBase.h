// The fielded collection: documents packed into bucket documents of a limited size, a new bucket when all
// are full.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BucketDocuments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderCollectionFielded.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/NumberedBuckets.h"

namespace Orvalle::DataStorage {

// For one caller at a time. A limit of -1 means no limit.
template <class TDocument>
class ProviderCollectionFieldedBucketBase
    : public IProviderCollectionFielded<DocumentStoredFromBucket<TDocument>> {
 public:
  using Document = DocumentStoredFromBucket<TDocument>;

  explicit ProviderCollectionFieldedBucketBase(int limitDocumentsCount)
      : _limitDocumentsCount(limitDocumentsCount) {}

  std::shared_ptr<Document> GetDocument(const std::string& id) override {
    for (const auto& entry : _buckets.Entries()) {
      if (auto document = entry.bucket->GetDocument(id)) {
        return document;
      }
    }
    return nullptr;
  }
  // The first bucket with room takes it; when none has, a new bucket does, even with a limit of 0.
  std::shared_ptr<Document> CreateDocumentAndAdd(const std::string& id) override {
    for (const auto& entry : _buckets.Entries()) {
      if (entry.bucket->CanAddDocument()) {
        return entry.bucket->CreateDocumentAndAdd(id);
      }
    }
    const int index = _buckets.NextIndex();
    return AddBucket(index, CreateNewDocumentBucket(index)).CreateDocumentAndAdd(id);
  }

 protected:
  virtual std::shared_ptr<TDocument> CreateNewDocumentBucket(int indexDocument) = 0;
  // Appends a bucket over the document of that number.
  BucketDocuments<TDocument>& AddBucket(int indexDocument, std::shared_ptr<TDocument> document) {
    auto bucket = std::make_shared<BucketDocuments<TDocument>>(std::move(document), _limitDocumentsCount);
    _buckets.Add(indexDocument, bucket);
    return *bucket;
  }
  // Leaves the bucket documents alone.
  void ClearBuckets() { _buckets.Clear(); }

 private:
  int _limitDocumentsCount;
  NumberedBuckets<BucketDocuments<TDocument>> _buckets;
};

}  // namespace Orvalle::DataStorage
