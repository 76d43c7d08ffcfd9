// The whole document stack as a host assembles it: key-value stores in sub-documents of a fielded file
// collection, changes routed by the composite handler and flushed by the timer service, read back in a new
// run.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "bianalytics/FileDocumentStack.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryProviderDocumentFromCollection.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionFieldedBucketFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StorageDocument.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/SavableChanges/ServiceSendChangesTimer.h"
#include "engine/Files.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::FileDocumentStack;
using Document = DocumentStoredFromBucket<DocumentStoredFile>;

// One run of the program: the stack over the folder, the collection loaded with three buckets of two
// documents each, the flush service ticking every half second.
struct ProgramRun {
  explicit ProgramRun(const std::filesystem::path& folder) : stack(folder, false) {
    collection =
        std::make_shared<ProviderCollectionFieldedBucketFile>(stack.buckets, 3, 2, stack.log.Logger());
    collection->Load();
    providers = std::make_shared<FactoryProviderDocumentFromCollection<Document>>(collection);
    service = std::make_unique<ServiceSendChangesTimer>(
        std::vector<std::shared_ptr<IPublisherChanges>>{stack.composite}, stack.log.Logger(), 0.5f);
  }
  StorageDocument<Document> Store(const std::string& id) {
    return StorageDocument<Document>(providers->GetOrCreateDocumentProvider(id));
  }

  FileDocumentStack stack;
  std::shared_ptr<ProviderCollectionFieldedBucketFile> collection;
  std::shared_ptr<FactoryProviderDocumentFromCollection<Document>> providers;
  std::unique_ptr<ServiceSendChangesTimer> service;
};

TEST(StorageStackEndToEndTest, ValuesSetInOneRunAreFlushedByTheTimerAndReadInTheNext) {
  bianalytics::testing::ScratchFolder folder;
  {
    engine::Scenario scenario;
    ProgramRun run(folder.Path());
    for (int i = 0; i < 5; ++i) {
      StorageDocument<Document> store = run.Store("player" + std::to_string(i));
      store.SetInt("level", 10 + i);
      store.SetString("name", "P" + std::to_string(i));
      store.SetFloat("ratio", 0.25f * static_cast<float>(i));
      store.SetBool("done", i % 2 == 0);
    }
    run.Store("player1").SetString("name", std::nullopt);
    EXPECT_TRUE(run.stack.handler->HasChangesToSend());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((run.stack.handler->HasChangesToSend() || !engine::Files::Exists(folder.Path() / "bucket_3")) &&
           std::chrono::steady_clock::now() < deadline) {
      scenario.Step(1, 0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    scenario.RunFor(2.0, 0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    scenario.RunFor(2.0, 0.1);
    EXPECT_TRUE(run.stack.log.Failures().empty());
  }
  engine::Scenario scenario;
  ProgramRun next(folder.Path());
  for (int i = 0; i < 5; ++i) {
    StorageDocument<Document> store = next.Store("player" + std::to_string(i));
    EXPECT_EQ(store.GetInt("level", 0), 10 + i) << i;
    // A sub-document keeps a dropped text as an empty entry: present, with no text.
    EXPECT_EQ(store.GetString("name", "none"), i == 1 ? StorageText() : StorageText("P" + std::to_string(i)));
    EXPECT_EQ(store.GetFloat("ratio", -1), 0.25f * static_cast<float>(i));
    EXPECT_EQ(store.GetBool("done", i % 2 != 0), i % 2 == 0);
  }
  EXPECT_FALSE(next.Store("player9").Has("level"));
}

}  // namespace
}  // namespace Orvalle::DataStorage
