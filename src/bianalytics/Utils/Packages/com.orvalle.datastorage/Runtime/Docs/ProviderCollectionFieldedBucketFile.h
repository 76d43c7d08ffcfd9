// The fielded collection over file documents: the first buckets read from their files at Load.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ILoader.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryDocumentFileBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionFieldedBucketBase.h"

namespace Orvalle::DataStorage {

class ProviderCollectionFieldedBucketFile final
    : public ProviderCollectionFieldedBucketBase<DocumentStoredFile>,
      public ILoader {
 public:
  ProviderCollectionFieldedBucketFile(
      std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> factoryDocumentBucket, int countBuckets,
      int limitDocumentsCount, std::shared_ptr<IInternalLogger> logger);

  // Reads buckets 1 to the count from their files. A failure is logged: the buckets read so far stay and
  // the loaded flag keeps its value.
  void Load() override;
  bool IsLoaded() override { return _loaded; }

 protected:
  std::shared_ptr<DocumentStoredFile> CreateNewDocumentBucket(int indexDocument) override;

 private:
  std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> _factoryDocumentBucket;
  int _countBuckets;
  std::shared_ptr<IInternalLogger> _logger;
  bool _loaded = false;
};

}  // namespace Orvalle::DataStorage
