// Loading the single file document.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderDocumentStoredFile.h"

#include <exception>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {

// Makes the single document once and rereads that same object at each later Load, so pointers
// handed out by GetDocument stay current.
ProviderDocumentStoredFile::ProviderDocumentStoredFile(
    std::shared_ptr<IFactoryDocumentFileBucket<DocumentStoredFile>> factoryDocumentFileBucket,
    std::shared_ptr<IInternalLogger> logger)
    : _factoryDocumentFileBucket(Required(std::move(factoryDocumentFileBucket), "factoryDocumentFileBucket")),
      _logger(Required(std::move(logger), "logger")) {}

void ProviderDocumentStoredFile::Load() {
  // Stays false if the factory throws below, as Create stands outside the try and its exception
  // reaches the caller.
  _loaded = false;
  if (!_documentStored) {
    _documentStored = _factoryDocumentFileBucket->Create(IndexDocument);
  }
  try {
    _documentStored->Read();
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  _loaded = true;
}

}  // namespace Orvalle::DataStorage
