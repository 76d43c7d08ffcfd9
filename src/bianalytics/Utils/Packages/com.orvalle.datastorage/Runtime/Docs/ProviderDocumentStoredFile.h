// The provider of a single file document: bucket 1 of its factory, read at Load.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ILoader.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryDocumentFileBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderDocumentStored.h"

namespace Orvalle::DataStorage {

class ProviderDocumentStoredFile final : public IProviderDocumentStored<DocumentStoredFile>, public ILoader {
 public:
  static constexpr int IndexDocument = 1;

  ProviderDocumentStoredFile(
      std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> factoryDocumentFileBucket,
      std::shared_ptr<IInternalLogger> logger);

  // Keeps the document of the first load; a failing read is logged and the provider counts as loaded.
  void Load() override;
  bool IsLoaded() override { return _loaded; }
  // None before the first load.
  std::shared_ptr<DocumentStoredFile> GetDocument() override { return _documentStored; }
  // Makes nothing: the held document.
  std::shared_ptr<DocumentStoredFile> CreateDocument() override { return _documentStored; }

 private:
  std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> _factoryDocumentFileBucket;
  std::shared_ptr<IInternalLogger> _logger;
  std::shared_ptr<DocumentStoredFile> _documentStored;
  bool _loaded = false;
};

}  // namespace Orvalle::DataStorage
