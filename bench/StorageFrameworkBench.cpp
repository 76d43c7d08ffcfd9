// Cost of the storage framework's hot paths. Targets: an add to a 50 KB lines file with its syncs under
// 3 ms, a budgeted read of 100 KB under 0.5 ms, a cached store hit under 50 ns, encrypting and decrypting
// 1 KB under 2 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageCached.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StoragePrefs.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/EncryptorBase64.h"
#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;
using Orvalle::DataStorage::TextFileStorage;

// A lines file of `lines` lines of 100 characters in its own folder on the disk, removed afterwards.
class BenchLinesFile {
 public:
  explicit BenchLinesFile(int lines)
      : folder_(fs::temp_directory_path() / ("tamberlyn-bench-lines-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The main, temporary and backup files share one folder, so removing that folder clears all
    // three.
    const std::string main = (folder_ / "lines").string();
    storage_ =
        std::make_unique<TextFileStorage>(main, main + "____tmp", main + "____backup",
                                          std::make_shared<Orvalle::DataStorage::FuncInternalLogger>());
    // The files are created before the first line is added to them.
    storage_->TryCreateFiles();
    for (int i = 0; i < lines; ++i) {
      // The file is filled through the same call that the add benchmark times, so 500 lines mean
      // 500 saves. They run in the constructor, outside the timed loops.
      storage_->StreamAddLineAndSave(Line());
    }
  }
  ~BenchLinesFile() { fs::remove_all(folder_); }
  TextFileStorage& Storage() { return *storage_; }
  // 99 letters and the closing brace make 100 characters, so 500 lines hold 50,000 characters and
  // 1000 lines hold 100,000, line ends not counted.
  static std::string Line() { return std::string(99, 'e') + "}"; }

 private:
  fs::path folder_;
  std::unique_ptr<TextFileStorage> storage_;
};

void BM_LinesFileAddTo50KB(benchmark::State& state) {
  BenchLinesFile file(500);
  const std::string line = BenchLinesFile::Line();
  for (auto _ : state) {
    // Only this add is timed; the line itself was built before the loop.
    file.Storage().StreamAddLineAndSave(line);
    state.PauseTiming();
    bool empty = false;
    // Takes one line out for the one just added, so the file stays near 500 lines however many
    // iterations run. Without it the later adds would work on an ever larger file.
    file.Storage().StreamDeleteLines(1, empty);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LinesFileAddTo50KB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LinesFileBudgetedRead100KB(benchmark::State& state) {
  BenchLinesFile file(1000);
  for (auto _ : state) {
    bool allRead = false;
    // The limit passed is 400000, well above the 100,000 characters in the file. The allRead flag
    // comes back by reference and is reset for each read.
    benchmark::DoNotOptimize(file.Storage().StreamReadLines(0, 400000, allRead));
  }
}
BENCHMARK(BM_LinesFileBudgetedRead100KB)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StorageCachedHit(benchmark::State& state) {
  // The in-memory store is made current before the prefs storage is created, which keeps the disk
  // out of the measurement.
  engine::Settings::Use(engine::Settings::InMemory());
  Orvalle::DataStorage::StorageCached cached(std::make_shared<Orvalle::DataStorage::StoragePrefs>());
  // Set before the loop, so the key already has a value when the first timed read asks for it.
  cached.SetInt("bi_session_count", 12);
  const std::string key = "bi_session_count";
  for (auto _ : state) {
    benchmark::DoNotOptimize(cached.GetInt(key, 0));
  }
  // Withdrawn at the end, so that a benchmark that runs later in this process does not inherit the
  // store.
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_StorageCachedHit)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EncryptAndDecrypt1KB(benchmark::State& state) {
  Orvalle::Encrypt::EncryptorBase64 encryptor("bench password",
                                              std::make_shared<Orvalle::DataStorage::FuncInternalLogger>());
  const std::string text(1024, 'q');
  for (auto _ : state) {
    // The encrypted text goes straight into Decrypt, so one iteration is a whole round trip and
    // the time covers both directions. Building the encryptor from its password stays outside the
    // loop.
    benchmark::DoNotOptimize(encryptor.Decrypt(encryptor.Encrypt(text)));
  }
}
BENCHMARK(BM_EncryptAndDecrypt1KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
