// Cost of the document layers. Targets: a StorageDocument set plus get under 2 µs, a flush of 50 file
// documents of 20 fields with their syncs under 150 ms, a 10 KB object file save under 3 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bianalytics/FileDocumentStack.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ContainerFileSerializable.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryProviderDocumentFromCollection.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionFieldedBucketFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StorageDocument.h"
#include "engine/JsonFields.h"

namespace {

namespace fs = std::filesystem;
using namespace Orvalle::DataStorage;
using Document = DocumentStoredFromBucket<DocumentStoredFile>;

// A folder on the disk (not in memory, so syncs cost what they cost), removed afterwards.
class BenchFolder {
 public:
  // The name keeps the folders of different benchmarks in one process apart, and the process id
  // those of different processes.
  explicit BenchFolder(const std::string& name)
      : path_(fs::temp_directory_path() / ("tamberlyn-bench-" + name + "-" + std::to_string(::getpid()))) {
    // Emptied first, so that documents left under the same name cannot be loaded as if they were
    // this run's.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

void BM_StorageDocumentSetAndGet(benchmark::State& state) {
  BenchFolder folder("storage-document");
  bianalytics::testing::FileDocumentStack stack(folder.Path(), false);
  auto collection =
      std::make_shared<ProviderCollectionFieldedBucketFile>(stack.buckets, 1, 50, stack.log.Logger());
  // Loaded before the factory takes the collection, so documents are handed out from a collection
  // that has already read its folder.
  collection->Load();
  FactoryProviderDocumentFromCollection<Document> providers(collection);
  StorageDocument<Document> storage(providers.GetOrCreateDocumentProvider("player"));
  // Fills field0 to field19 first, so the timed set of field7 replaces a value in a document of
  // constant size and does not add a field.
  for (int i = 0; i < 20; ++i) {
    storage.SetInt("field" + std::to_string(i), i);
  }
  // Built once outside the loop, so that making the string is not counted in the set and get.
  const std::string key = "field7";
  std::int32_t value = 0;
  for (auto _ : state) {
    storage.SetInt(key, ++value);
    benchmark::DoNotOptimize(storage.GetInt(key, 0));
  }
}
BENCHMARK(BM_StorageDocumentSetAndGet)->Unit(benchmark::kMicrosecond);

void BM_Flush50FileDocuments(benchmark::State& state) {
  BenchFolder folder("flush");
  bianalytics::testing::FileDocumentStack stack(folder.Path(), false);
  std::vector<std::shared_ptr<DocumentStoredFile>> documents;
  for (int d = 1; d <= 50; ++d) {
    documents.push_back(stack.buckets->Create(d));
    for (int f = 0; f < 20; ++f) {
      // These 1000 changes (50 documents of 20 fields) are not flushed here. They are still
      // pending when the loop starts, so the first iteration sends them together with its own
      // "round" change.
      documents.back()->AddFieldChange("field" + std::to_string(f), "value of field " + std::to_string(f));
    }
  }
  int round = 0;
  for (auto _ : state) {
    // Making the changes is preparation, so the clock stands still until they are all in place.
    state.PauseTiming();
    ++round;
    for (const auto& document : documents) {
      // The number grows with each iteration, so every document has a changed value to flush each
      // time.
      document->AddFieldChange("round", std::to_string(round));
    }
    state.ResumeTiming();
    // The changes are prepared before the send is started, and both steps are timed.
    stack.handler->PrepareChangesToSend();
    engine::Task<void> send = stack.handler->SendChanges();
    // SendChanges returns a task, so the iteration must wait for its completion; otherwise only
    // the start of the flush would be timed. Yielding lets other threads run meanwhile.
    while (!send.IsCompleted()) {
      std::this_thread::yield();
    }
  }
}
BENCHMARK(BM_Flush50FileDocuments)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The object that the container stores. Fields pairs each JSON name with its member, so a new
// member needs an entry there as well.
struct Notes {
  std::string Owner;
  std::string Text;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("Owner", &Notes::Owner), engine::Field("Text", &Notes::Text)};
  }
};

void BM_ObjectFileSave10KB(benchmark::State& state) {
  BenchFolder folder("object-file");
  ContainerFileSerializable<Notes> container(folder.Path() / "notes.json",
                                             std::make_shared<FuncInternalLogger>());
  auto notes = std::make_shared<Notes>();
  notes->Owner = "bench";
  // 10 * 1024 = 10240 characters of text; the owner and the JSON around them come on top.
  notes->Text = std::string(10 * 1024, 'n');
  for (auto _ : state) {
    // The same object is handed over each time, so each iteration deals with a text of the same
    // size.
    container.SetValue(notes);
  }
}
BENCHMARK(BM_ObjectFileSave10KB)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
