// The file-document stack over one folder, as a host assembles it: lines files, a converter (plain or
// encrypted), the file save handler behind a composite handler, and the bucket factory naming "bucket_{0}".
// Building a second stack over the same folder stands for a new run of the program.
#pragma once

#include <filesystem>
#include <memory>

#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BuilderPathBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BuilderPathStorageFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ConverterStorageDataSerialized.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ConverterStorageDataSerializedEncrypted.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryDocumentFileBucket.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryProviderFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryStorageFileText.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValueJson.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/HandlerDocumentSaveComposite.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/HandlerDocumentSaveFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/EncryptorBase64.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"

namespace bianalytics::testing {

// Wires the real file-backed parts together over one folder, so that a test drives the whole path
// from a field change down to the disk. Documents made through buckets hand their changes to
// composite, which passes them on to handler; a test then flushes handler itself to get the files
// written. The parts share one log, so a test can check messages and failures from a single place.
// Nothing but the folder links two stacks, so what a second stack reads must have come from disk.
struct FileDocumentStack {
  FileDocumentStack(const std::filesystem::path& folder, bool encrypted) {
    using namespace Orvalle::DataStorage;
    auto serializer = std::make_shared<Orvalle::Serialization::SerializerJson<FieldMap>>();
    std::shared_ptr<IConverterStorageData<FieldMap>> converter;
    // Both converters get the same serializer, so the choice changes only how the text is stored.
    // The key is fixed, which lets a later stack built with the same flag read what an earlier one
    // wrote.
    if (encrypted) {
      converter = std::make_shared<ConverterStorageDataSerializedEncrypted<FieldMap>>(
          serializer, std::make_shared<Orvalle::Encrypt::EncryptorBase64>("secret", log.Logger()));
    } else {
      converter = std::make_shared<ConverterStorageDataSerialized<FieldMap>>(serializer);
    }
    auto files =
        std::make_shared<FactoryStorageFileText>(std::make_shared<BuilderPathStorageFile>(), log.Logger());
    providers = std::make_shared<FactoryProviderFile>(files, converter, nullptr, log.Logger());
    using Composite = HandlerDocumentSaveComposite<DocumentStoredFile>;
    // The handler member has its own initializer, so it already exists when the constructor body
    // places it in the list.
    composite = std::make_shared<Composite>(
        std::make_shared<Composite::Handlers>(Composite::Handlers{handler}), log.Logger());
    // The template is filled with the number given to Create: Create(3) makes a document whose id
    // and file name are "bucket_3".
    buckets = std::make_shared<FactoryDocumentFileBucket>(
        composite, std::make_shared<BuilderPathBucket>(folder.string()), "bucket_{0}", providers,
        log.Logger());
  }

  // Declared first, so it is built before the parts that take its logger and destroyed after the
  // members below.
  RecordingLogger log;
  std::shared_ptr<Orvalle::DataStorage::HandlerDocumentSaveFile> handler =
      std::make_shared<Orvalle::DataStorage::HandlerDocumentSaveFile>();
  std::shared_ptr<
      Orvalle::DataStorage::HandlerDocumentSaveComposite<Orvalle::DataStorage::DocumentStoredFile>>
      composite;
  std::shared_ptr<Orvalle::DataStorage::FactoryProviderFile> providers;
  std::shared_ptr<Orvalle::DataStorage::FactoryDocumentFileBucket> buckets;
};

}  // namespace bianalytics::testing
