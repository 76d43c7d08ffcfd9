// The state collection over file documents: the first buckets read from their files at Load.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ILoader.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryDocumentFileBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionStatesBucketBase.h"

namespace Orvalle::DataStorage {

// Supplies the state collection with buckets kept in files. Load makes and reads the numbered
// documents in order and hands each to the base class, which then answers every state call from
// its bucket list. The base class calls back into CreateNewDocumentBucket when a new state finds
// no bucket with room, so both ways of getting a document go through the one factory.
template <class TSavedState>
class ProviderCollectionStatesBucketFile final
    : public ProviderCollectionStatesBucketBase<TSavedState, DocumentStoredFile>,
      public ILoader {
 public:
  ProviderCollectionStatesBucketFile(
      std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> factoryDocumentBucket, int countBuckets,
      int limitDocumentsCount, std::shared_ptr<IInternalLogger> logger)
      : ProviderCollectionStatesBucketBase<TSavedState, DocumentStoredFile>(limitDocumentsCount),
        _factoryDocumentBucket(Required(std::move(factoryDocumentBucket), "factoryDocumentBucket")),
        _countBuckets(countBuckets),
        _logger(Required(std::move(logger), "logger")) {}

  // Reads buckets 1 to the count from their files. A failure is logged: the buckets read so far stay and
  // the loaded flag keeps its value.
  void Load() override {
    try {
      // The base depends on a template parameter, so its members are found only through this->.
      this->ClearBuckets();
      for (int index = 1; index <= _countBuckets; ++index) {
        std::shared_ptr<DocumentStoredFile> document = CreateNewDocumentBucket(index);
        document->Read();
        this->AddBucket(index, std::move(document));
      }
      // Reached only when every read succeeded; a count of 0 runs no pass and counts as loaded
      // with no buckets.
      _loaded = true;
    } catch (...) {
      _logger->LogException(std::current_exception());
    }
  }
  bool IsLoaded() override { return _loaded; }

 protected:
  // Load calls Read on the result itself; SetState in the base class adds the document to the list
  // without that call.
  std::shared_ptr<DocumentStoredFile> CreateNewDocumentBucket(int indexDocument) override {
    return _factoryDocumentBucket->Create(indexDocument);
  }

 private:
  std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> _factoryDocumentBucket;
  int _countBuckets;
  std::shared_ptr<IInternalLogger> _logger;
  bool _loaded = false;
};

}  // namespace Orvalle::DataStorage
