// Asset requests: key checks on the caller's thread, reading on the loader thread, results read through the
// operation.
#include "engine/Assets.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/detail/AssetsLoader.h"

namespace engine {
namespace detail {
namespace {

namespace fs = std::filesystem;

// Loads asset files on one background thread and publishes the outcome through a shared state.
// Load checks the key and queues the state; Run takes states in order, Read fills in bytes or an
// error, and Finish publishes the status and wakes waiters. The queue and the stop flag are
// guarded by the loader's mutex, while each state has its own mutex for waiting. Data and error
// are plain fields, so the operation reads them only after seeing a final status.
constexpr std::size_t kChunk = 64 * 1024;

// The file the key names: the path itself, else the one file of that folder whose name minus extension is
// the key's last part.
bool Resolve(const fs::path& path, fs::path& file, std::string& error) {
  // Filesystem errors count as no match: a missing folder gives an empty iteration and ends in the
  // "no such asset" error below.
  std::error_code ignored;
  if (fs::is_regular_file(path, ignored)) {
    file = path;
    return true;
  }
  std::vector<fs::path> matches;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored)) {
    // stem() drops only the last extension, so the key "intro.v2" finds "intro.v2.clip" but
    // "intro" does not.
    if (entry.is_regular_file(ignored) && entry.path().stem() == path.filename()) {
      matches.push_back(entry.path());
    }
  }
  if (matches.size() == 1) {
    file = matches.front();
    return true;
  }
  error = matches.empty() ? "no such asset under " + path.parent_path().string()
                          : "the key matches " + std::to_string(matches.size()) + " files; add the extension";
  return false;
}

AssetStatus Read(AssetState& state) {
  fs::path file;
  if (!Resolve(state.path, file, state.error)) {
    return AssetStatus::Failed;
  }
  std::error_code sizeError;
  auto size = fs::file_size(file, sizeError);
  std::ifstream in(file, std::ios::binary);
  // Must come before the reserve below, since file_size returns the largest possible value when it
  // fails.
  if (!in || sizeError) {
    state.error = "cannot open " + file.string();
    return AssetStatus::Failed;
  }
  state.data.reserve(size);
  char chunk[kChunk];
  // The last, partial chunk makes read() report failure at end of file, yet gcount() still holds
  // its byte count; without the second test the tail would be lost.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    state.data.insert(state.data.end(), chunk, chunk + in.gcount());
    // An empty file would otherwise divide by zero. After 64 KiB of a 256 KiB file the progress is
    // 0.25.
    if (size > 0) {
      state.progress.store(static_cast<float>(state.data.size()) / static_cast<float>(size),
                           std::memory_order_relaxed);
    }
  }
  if (in.bad()) {
    // Drops the partial bytes, so a failed load holds none.
    state.data.clear();
    state.error = "reading " + file.string() + " failed part way";
    return AssetStatus::Failed;
  }
  return AssetStatus::Succeeded;
}

// Data() returns a reference, so it needs an object that outlives the call when there is nothing
// loaded.
const Bytes kNoData;

}  // namespace

AssetsLoader& AssetsLoader::Instance() {
  static AssetsLoader loader;
  return loader;
}

AssetsLoader::AssetsLoader() {
  thread_ = std::thread([this] { Run(); });
}

AssetsLoader::~AssetsLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Joining waits for a read already in progress; requests still queued were dropped above.
  thread_.join();
}

void AssetsLoader::Enqueue(std::shared_ptr<AssetState> state) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(state));
  }
  wake_.notify_one();
}

void AssetsLoader::Finish(AssetState& state, AssetStatus status) {
  {
    // Logging under the loader's lock: once the destructor has set stopping_, the log sink may already be
    // gone.
    std::lock_guard lock(mutex_);
    if (status == AssetStatus::Failed && !stopping_) {
      Log::Error("Loading the asset \"" + state.key + "\" failed: " + state.error);
    }
  }
  state.progress.store(1.0f, std::memory_order_relaxed);
  {
    // Without this lock a waiter could test the status, find it unfinished, and miss the
    // notification sent before it went to sleep. The release store pairs with the acquire load in
    // Status(), making the data and error written earlier visible to the reader.
    std::lock_guard lock(state.doneMutex);
    state.status.store(status, std::memory_order_release);
  }
  state.done.notify_all();
}

void AssetsLoader::Run() {
  for (;;) {
    std::shared_ptr<AssetState> state;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) {
        return;
      }
      state = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs with mutex_ released, so Enqueue does not wait for the disk.
    Finish(*state, Read(*state));
  }
}

}  // namespace detail

AssetOperation::AssetOperation(std::shared_ptr<detail::AssetState> state) : state_(std::move(state)) {}

std::string AssetOperation::Key() const {
  return state_ ? state_->key : std::string();
}

AssetStatus AssetOperation::Status() const {
  return state_ ? state_->status.load(std::memory_order_acquire) : AssetStatus::None;
}

bool AssetOperation::IsDone() const {
  AssetStatus status = Status();
  return status == AssetStatus::Succeeded || status == AssetStatus::Failed;
}

float AssetOperation::Progress() const {
  return state_ ? state_->progress.load(std::memory_order_relaxed) : 0.0f;
}

void AssetOperation::Wait() const {
  if (!state_) {
    return;
  }
  std::unique_lock lock(state_->doneMutex);
  state_->done.wait(lock, [this] { return IsDone(); });
}

const Bytes& AssetOperation::Data() const {
  return Status() == AssetStatus::Succeeded ? state_->data : detail::kNoData;
}

std::string AssetOperation::Text() const {
  const Bytes& data = Data();
  return std::string(data.begin(), data.end());
}

std::optional<nlohmann::json> AssetOperation::Json() const {
  if (Status() != AssetStatus::Succeeded) {
    Log::Error("The asset \"" + Key() +
               "\" is not loaded; ask for its JSON once the operation has Succeeded");
    return std::nullopt;
  }
  std::string error;
  auto json = ParseJson(Text(), &error);
  if (!json) {
    Log::Error("The asset \"" + Key() + "\" is malformed JSON: " + error);
  }
  return json;
}

std::string AssetOperation::Error() const {
  return IsDone() ? state_->error : std::string();
}

AssetOperation Assets::Load(std::string_view key) {
  auto state = std::make_shared<detail::AssetState>();
  state->key = std::string(key);
  auto& loader = detail::AssetsLoader::Instance();
  auto path = Paths::Inside(Paths::AssetsDir(), key);
  if (!path) {
    state->error = "the key leaves the assets folder";
    // Finished on the caller's thread without queueing, so the returned operation is already done.
    loader.Finish(*state, AssetStatus::Failed);
  } else {
    state->path = std::move(*path);
    loader.Enqueue(state);
  }
  return AssetOperation(state);
}

}  // namespace engine
