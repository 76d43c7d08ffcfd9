// Loading the fielded file collection's buckets.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionFieldedBucketFile.h"

#include <exception>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {

// Fills the inherited bucket list from numbered file documents: for each number the factory makes
// the document, Read loads it, and AddBucket wraps it in a bucket with the common size limit. The
// base class uses the same factory call when a new document finds no bucket with room.
ProviderCollectionFieldedBucketFile::ProviderCollectionFieldedBucketFile(
    std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> factoryDocumentBucket, int countBuckets,
    int limitDocumentsCount, std::shared_ptr<IInternalLogger> logger)
    : ProviderCollectionFieldedBucketBase<DocumentStoredFile>(limitDocumentsCount),
      _factoryDocumentBucket(Required(std::move(factoryDocumentBucket), "factoryDocumentBucket")),
      _countBuckets(countBuckets),
      _logger(Required(std::move(logger), "logger")) {}

void ProviderCollectionFieldedBucketFile::Load() {
  try {
    // Emptied first, so that a second Load does not list the same buckets twice.
    ClearBuckets();
    for (int index = 1; index <= _countBuckets; ++index) {
      std::shared_ptr<DocumentStoredFile> document = CreateNewDocumentBucket(index);
      // Read before it is added: if document 2 of 3 throws here, only bucket 1 is listed.
      document->Read();
      AddBucket(index, std::move(document));
    }
    _loaded = true;
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
}

std::shared_ptr<DocumentStoredFile> ProviderCollectionFieldedBucketFile::CreateNewDocumentBucket(
    int indexDocument) {
  return _factoryDocumentBucket->Create(indexDocument);
}

}  // namespace Orvalle::DataStorage
