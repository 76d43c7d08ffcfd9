// The bucket documents of the factory, each with the file its id names.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryDocumentFileBucket.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "lang/Format.h"

namespace Orvalle::DataStorage {

// Turns a bucket number into a file-backed document. The number becomes an id, the id becomes a
// path, and the path becomes the file object that the document is built over. The documents share
// one save handler and logger, and nothing is cached, so a repeated number gives a second document
// over the same path.
FactoryDocumentFileBucket::FactoryDocumentFileBucket(
    std::shared_ptr<IHandlerDocumentSave<DocumentStoredFile>> handlerDocumentSave,
    std::shared_ptr<IBuilderPathBucket> builderPathBucket, std::string templateBucketId,
    std::shared_ptr<IFactoryProviderFile> factoryProviderFile, std::shared_ptr<IInternalLogger> logger)
    : _handlerDocumentSave(Required(std::move(handlerDocumentSave), "handlerDocumentSave")),
      _builderPathBucket(Required(std::move(builderPathBucket), "builderPathBucket")),
      _templateBucketId(std::move(templateBucketId)),
      _factoryProviderFile(Required(std::move(factoryProviderFile), "factoryProviderFile")),
      _logger(Required(std::move(logger), "logger")) {}

std::shared_ptr<DocumentStoredFile> FactoryDocumentFileBucket::Create(int index) {
  std::string id = lang::Format(_templateBucketId, index);
  // With the template "bucket_{0}", index 3 gives the id "bucket_3". The file must be made before
  // the id is moved into the document below.
  std::shared_ptr<ProviderFileDocument> file =
      _factoryProviderFile->Create(_builderPathBucket->BuildPath(id), id);
  return std::make_shared<DocumentStoredFile>(std::move(id), std::move(file), _handlerDocumentSave, _logger);
}

}  // namespace Orvalle::DataStorage
