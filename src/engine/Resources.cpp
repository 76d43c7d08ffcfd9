// Loading and caching of named resources.
#include "engine/Resources.h"

#include <malloc.h>

#include <map>
#include <mutex>
#include <system_error>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Serves records, texts and bytes from three maps in one shared state under a single mutex. A load
// takes the lock, looks in its map and reads the file only on a miss. The lock is held during the
// read, so two threads asking for one name do not both read it, but a slow read holds up every
// other load. Cache and callers share ownership, which lets entries still in use be dropped from
// the maps and lets unused ones be told apart by their count.
struct ResourcesState {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> records;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts;
  std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> bytes;
};

// The state is built on the first call, and C++ runs that initialisation once even when several
// threads arrive together.
ResourcesState& State() {
  static ResourcesState state;
  return state;
}

template <class T>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view name) {
  auto it = cache.find(name);
  return it == cache.end() ? nullptr : it->second;
}

std::shared_ptr<const nlohmann::json> ReadRecord(std::string_view name) {
  std::string file = std::string(name) + ".json";
  auto path = Paths::Inside(Paths::ResourcesDir(), file);
  if (!path) {
    return nullptr;
  }
  std::error_code ignored;
  // With an error_code a failed query returns false instead of throwing, so it ends in the same
  // error as a missing file.
  if (!std::filesystem::is_regular_file(*path, ignored)) {
    Log::Error("The resource \"" + std::string(name) + "\" is missing: no file " + path->string());
    return nullptr;
  }
  auto text = Paths::ReadText(Paths::ResourcesDir(), file);
  if (!text) {
    return nullptr;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) {
    Log::Error("The resource \"" + std::string(name) + "\" is malformed JSON: " + error);
    return nullptr;
  }
  return std::make_shared<const nlohmann::json>(std::move(*json));
}

// Drops the entries only the cache still holds.
template <class T>
int DropUnheld(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache) {
  // A count of 1 is the map's own reference; a resource that one caller still holds has 2 and
  // stays. The caller must hold the mutex, so that no load hands out a new reference between the
  // check and the erase.
  return static_cast<int>(
      std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

}  // namespace

std::shared_ptr<const nlohmann::json> Resources::Load(std::string_view name) {
  ResourcesState& state = State();
  std::lock_guard lock(state.mutex);
  if (auto cached = Cached(state.records, name)) {
    return cached;
  }
  auto record = ReadRecord(name);
  // A stored null would read as a miss in Cached, and emplace does not replace an existing key, so
  // a later successful read could never be kept.
  if (record) {
    state.records.emplace(std::string(name), record);
  }
  return record;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view nameWithExtension) {
  ResourcesState& state = State();
  std::lock_guard lock(state.mutex);
  if (auto cached = Cached(state.texts, nameWithExtension)) {
    return cached;
  }
  auto text = Paths::ReadText(Paths::ResourcesDir(), nameWithExtension);
  if (!text) {
    return nullptr;
  }
  auto shared = std::make_shared<const std::string>(std::move(*text));
  state.texts.emplace(std::string(nameWithExtension), shared);
  return shared;
}

std::shared_ptr<const Bytes> Resources::LoadBytes(std::string_view nameWithExtension) {
  ResourcesState& state = State();
  std::lock_guard lock(state.mutex);
  if (auto cached = Cached(state.bytes, nameWithExtension)) {
    return cached;
  }
  auto bytes = Paths::ReadBytes(Paths::ResourcesDir(), nameWithExtension);
  if (!bytes) {
    return nullptr;
  }
  auto shared = std::make_shared<const Bytes>(std::move(*bytes));
  state.bytes.emplace(std::string(nameWithExtension), shared);
  return shared;
}

// The next load of a name reads its file again and makes a new object, so earlier holders and new
// callers may then have different copies.
void Resources::ClearCache() {
  ResourcesState& state = State();
  std::lock_guard lock(state.mutex);
  state.records.clear();
  state.texts.clear();
  state.bytes.clear();
}

int Resources::UnloadUnusedAssets() {
  ResourcesState& state = State();
  int released = 0;
  {
    // The block ends the lock before the heap is trimmed, so loads on other threads do not wait
    // for that.
    std::lock_guard lock(state.mutex);
    released = DropUnheld(state.records) + DropUnheld(state.texts) + DropUnheld(state.bytes);
  }
  // Hands the freed heap back to the system, as a phone reclaims it after a scene change.
  malloc_trim(0);
  return released;
}

}  // namespace engine
