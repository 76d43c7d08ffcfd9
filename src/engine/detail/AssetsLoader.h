// Internal: the state of one asset request and the background thread that fills it; game code includes
// Assets.h.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Assets.h"

namespace engine::detail {

// Written by the loader thread until the status turns Succeeded or Failed (a release store); read-only after.
struct AssetState {
  std::string key;
  // The key joined to the assets folder, already checked to stay inside it.
  std::filesystem::path path;
  std::atomic<AssetStatus> status{AssetStatus::Loading};
  std::atomic<float> progress{0.0f};
  Bytes data;
  std::string error;
  std::mutex doneMutex;
  std::condition_variable done;
};

// One background thread reading queued requests in order; it lives until the program's static objects go.
class AssetsLoader {
 public:
  static AssetsLoader& Instance();
  void Enqueue(std::shared_ptr<AssetState> state);
  // Ends a request: publishes the status, wakes waiters and logs a failure.
  void Finish(AssetState& state, AssetStatus status);
  ~AssetsLoader();

 private:
  AssetsLoader();
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<AssetState>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::detail
