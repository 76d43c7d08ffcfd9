// Cost of the settings store's set (one SQLite WAL transaction) and get (the in-memory cache). Targets: a set
// under 50 us, a get under 1 us.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;

// A fresh database file in its own temporary folder, removed afterwards.
class BenchStore {
 public:
  // The process id in the name keeps the folders of two bench processes running at once apart.
  BenchStore() : folder_(fs::temp_directory_path() / ("tamberlyn-bench-" + std::to_string(::getpid()))) {
    // A folder left by an earlier process with the same id would otherwise bring its old keys into
    // this run.
    fs::remove_all(folder_);
    store_ = engine::Settings::Open(folder_ / "settings.sqlite");
  }
  ~BenchStore() {
    // The store is let go before its folder is deleted, so this object no longer holds the
    // database open at that point.
    store_.reset();
    fs::remove_all(folder_);
  }
  engine::Settings& Store() { return *store_; }

 private:
  fs::path folder_;
  std::shared_ptr<engine::Settings> store_;
};

void BM_SettingsSetIntFile(benchmark::State& state) {
  BenchStore bench;
  std::int32_t value = 0;
  for (auto _ : state) {
    bench.Store().SetInt("CoinsAmount", ++value);
  }
}
BENCHMARK(BM_SettingsSetIntFile);

void BM_SettingsSetStringFile(benchmark::State& state) {
  BenchStore bench;
  std::string record = R"({"Id":"pack_12","Solved":3,"Words":["alpha","beta","gamma"],"Seed":0})";
  int value = 0;
  for (auto _ : state) {
    record.back() = static_cast<char>('0' + (++value % 10));
    bench.Store().SetString("LevelStateForpack_12", record);
  }
}
BENCHMARK(BM_SettingsSetStringFile);

void BM_SettingsSetManyKeysFile(benchmark::State& state) {
  BenchStore bench;
  std::int64_t i = 0;
  for (auto _ : state) {
    ++i;
    // Keys repeat after 2000 sets: i = 1 writes key_1, i = 2000 writes key_0 and i = 2001 writes
    // key_1 again with a new value. A short run therefore mostly adds keys, and a long one mostly
    // replaces them.
    bench.Store().SetLong("key_" + std::to_string(i % 2000), i);
  }
}
BENCHMARK(BM_SettingsSetManyKeysFile);

void BM_SettingsGetInt(benchmark::State& state) {
  BenchStore bench;
  // The 500 other keys make the timed lookup search a filled store instead of one with a single
  // entry.
  for (int i = 0; i < 500; ++i) {
    bench.Store().SetInt("key_" + std::to_string(i), i);
  }
  bench.Store().SetInt("CoinsAmount", 100);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.Store().GetInt("CoinsAmount", 0));
  }
}
BENCHMARK(BM_SettingsGetInt);

void BM_SettingsGetString(benchmark::State& state) {
  BenchStore bench;
  bench.Store().SetString("LevelStateForpack_12", R"({"Id":"pack_12","Solved":3,"Words":["alpha","beta"]})");
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.Store().GetString("LevelStateForpack_12"));
  }
}
BENCHMARK(BM_SettingsGetString);

}  // namespace
