// Makes the file document of a bucket number: its id from a template, its file from the id.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IBuilderPathBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryDocumentFileBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryProviderFile.h"

namespace Orvalle::DataStorage {

class FactoryDocumentFileBucket final : public IFactoryDocumentFileBucket<DocumentStoredFile> {
 public:
  // `templateBucketId` takes the number as {0}, for example "bucket_{0}".
  FactoryDocumentFileBucket(std::shared_ptr<IHandlerDocumentSave<DocumentStoredFile>> handlerDocumentSave,
                            std::shared_ptr<IBuilderPathBucket> builderPathBucket,
                            std::string templateBucketId,
                            std::shared_ptr<IFactoryProviderFile> factoryProviderFile,
                            std::shared_ptr<IInternalLogger> logger);
  // Touches no file; a bad template throws lang::Format's std::invalid_argument.
  std::shared_ptr<DocumentStoredFile> Create(int index) override;

 private:
  std::shared_ptr<IHandlerDocumentSave<DocumentStoredFile>> _handlerDocumentSave;
  std::shared_ptr<IBuilderPathBucket> _builderPathBucket;
  std::string _templateBucketId;
  std::shared_ptr<IFactoryProviderFile> _factoryProviderFile;
  std::shared_ptr<IInternalLogger> _logger;
};

}  // namespace Orvalle::DataStorage
