// Cost of the BI event queue's hot paths. Targets: cutting a 50 KB batch from the memory queue under 200 µs,
// starting the queue over a full 10 MiB queue folder under 50 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/Queue/RequestEventsQueueProvider.h"
#include "bianalytics/Queue/RequestEventsQueueStorage.h"
#include "bianalytics/Sending/RequestEventsBatchFactory.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StringsBucketsStreamFileProviderBackuped.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;
using namespace Orvalle::BiAnalytics;

// A user folder on the disk whose queue folder holds `bytes` of 600-character event lines in buckets of the
// default size, removed afterwards.
class BenchQueueFolder {
 public:
  // Fills the queue folder with `bytes` rounded up to whole lines: each adds 600 characters and a
  // newline, so 1 MiB (1,048,576 bytes) becomes 1,745 lines and 10 MiB becomes 17,448.
  explicit BenchQueueFolder(std::size_t bytes)
      : folder_(fs::temp_directory_path() / ("tamberlyn-bench-biqueue-" + std::to_string(::getpid()))) {
    // The path depends only on the process id, so leftovers under the same id must go first or
    // their buckets would be counted with the new ones.
    fs::remove_all(folder_);
    engine::Paths::SetUserDir(folder_);
    settings_->Config = BiConfig::GetDefault("https://events.test", "https://lookup.test");
    for (const fs::path& dir :
         {BiSettings::FilePath::EventsStorageFolderPath(), BiSettings::FilePath::BiModuleTempFolderPath(),
          BiSettings::FilePath::EventsStorageBackupFolderPath()}) {
      fs::create_directories(dir);
    }
    const std::string line = Line();
    std::string bucket;
    int id = 0;
    for (std::size_t written = 0; written < bytes; written += line.size() + 1) {
      bucket += line + "\n";
      // The size is tested after a line is added, so a closed bucket exceeds EventsBucketSize by
      // at most one 601-byte line, and no line is split between files. File names count up from 0.
      if (bucket.size() > static_cast<std::size_t>(settings_->Config.EventsBucketSize)) {
        engine::Files::WriteAllText(BiSettings::FilePath::EventsStorageFolderPath() / std::to_string(id++),
                                    bucket);
        bucket.clear();
      }
    }
    // The remainder goes under the next unused id; the file is empty when the last line has just
    // closed a bucket.
    engine::Files::WriteAllText(BiSettings::FilePath::EventsStorageFolderPath() / std::to_string(id), bucket);
  }
  ~BenchQueueFolder() {
    engine::Paths::SetUserDir({});
    fs::remove_all(folder_);
  }

  // A started queue over the folder.
  std::shared_ptr<RequestEventsQueueProvider> Start() const {
    // Each call builds a new logger, bucket provider, storage and queue over the same folder; only
    // settings_ is shared between the queues.
    auto logger = std::make_shared<Orvalle::DataStorage::FuncInternalLogger>();
    auto buckets = std::make_shared<Orvalle::DataStorage::StringsBucketsStreamFileProviderBackuped>(
        BiSettings::FilePath::EventsStorageFolderPath().string(),
        BiSettings::FilePath::BiModuleTempFolderPath().string(),
        BiSettings::FilePath::EventsStorageBackupFolderPath().string(), logger);
    auto provider = std::make_shared<RequestEventsQueueProvider>(
        settings_, std::make_shared<RequestEventsQueueStorage>(settings_, buckets, logger));
    provider->Initialize();
    return provider;
  }
  const std::shared_ptr<BiSettings>& Settings() const { return settings_; }

 private:
  static std::string Line() {
    const std::string head =
        R"({"main_data":{"event_id":"0f8c2d1e-5b7a-4c3e-9d2f-1a6b8e4c7d90"},"event_data":{"p":")";
    // The fill is 600 less the head and the three closing characters, which keeps a line at
    // exactly 600 whatever the head's length, as long as the head is under 598.
    return head + std::string(600 - head.size() - 3, 'e') + "\"}}";
  }

  fs::path folder_;
  std::shared_ptr<BiSettings> settings_ = std::make_shared<BiSettings>();
};

void BM_CutFiftyKilobyteBatch(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  BenchQueueFolder folder(1u << 20);
  auto data = std::make_shared<InternalDataContainer>();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Starting the queue reads the folder, which is the other benchmark's subject, so it happens
    // with the timer stopped. A new queue, bucket map and factory keep one iteration's cut from
    // affecting the queue object of the next.
    state.PauseTiming();
    std::shared_ptr<RequestEventsQueueProvider> queue = folder.Start();
    RequestEventsBatchFactory factory(data, folder.Settings(), queue);
    EventsCountBucketIdMap buckets;
    bool full = false;
    int size = 0;
    state.ResumeTiming();
    std::optional<std::string> batch = factory.CreateNextEventsBatch(buckets, full, size);
    benchmark::DoNotOptimize(batch);
    // CreateNextEventsBatch may return no batch, which is reported as 0 bytes; the counter shows
    // the last iteration's size.
    bytes = batch ? batch->size() : 0;
  }
  state.counters["batch_bytes"] = static_cast<double>(bytes);
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_CutFiftyKilobyteBatch)->Unit(benchmark::kMicrosecond);

void BM_InitializeOverAFullQueueFolder(benchmark::State& state) {
  BenchQueueFolder folder(10u << 20);
  for (auto _ : state) {
    // Here the whole of Start is timed, construction of the objects as well as Initialize, while
    // writing the 10 MiB folder stays outside the loop.
    std::shared_ptr<RequestEventsQueueProvider> queue = folder.Start();
    benchmark::DoNotOptimize(queue->CachedEventsCount());
  }
}
BENCHMARK(BM_InitializeOverAFullQueueFolder)->Unit(benchmark::kMillisecond);

}  // namespace
