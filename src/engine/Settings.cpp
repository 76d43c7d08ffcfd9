// The settings cache in front of its database, and the process-wide current store.
#include "engine/Settings.h"

#include <bit>

#include "engine/Log.h"

namespace engine {
namespace {

// Equal values of the same type; floats by their bits, so -0 replaces 0 and a NaN is not rewritten forever.
bool SameValue(const detail::SettingsValue& a, const detail::SettingsValue& b) {
  const auto* fa = std::get_if<float>(&a);
  const auto* fb = std::get_if<float>(&b);
  if (fa != nullptr && fb != nullptr) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
  }
  // Variant equality also compares the held type, so int 1 and bool true differ and the new type
  // gets stored.
  return a == b;
}

struct CurrentState {
  std::mutex mutex;
  std::shared_ptr<Settings> current;
};

// The function-local static is built on the first call, so the store can be reached whatever the
// order of static initialisation.
CurrentState& Current() {
  static CurrentState state;
  return state;
}

}  // namespace

Settings::Settings(std::unique_ptr<detail::SettingsDatabase> database, detail::SettingsEntries entries)
    : database_(std::move(database)) {
  values_.reserve(entries.size());
  for (auto& [key, value] : entries) {
    // When a key occurs twice in the entries, the later one wins.
    values_.insert_or_assign(std::move(key), std::move(value));
  }
}

Settings::~Settings() = default;

// The database fills the entries while opening, and they are then moved into the cache. A null
// database is what marks the file as unusable.
std::shared_ptr<Settings> Settings::Open(const std::filesystem::path& file) {
  detail::SettingsEntries entries;
  auto database = detail::SettingsDatabase::Open(file, entries);
  auto settings = std::make_shared<Settings>(std::move(database), std::move(entries));
  if (!settings->database_) {
    settings->unusableFile_ = file;
  }
  return settings;
}

std::shared_ptr<Settings> Settings::InMemory() {
  return std::make_shared<Settings>(nullptr);
}

Settings& Settings::Current() {
  // The qualifier picks the accessor at the top of the file; a plain Current() would find this
  // member instead.
  CurrentState& state = engine::Current();
  std::lock_guard lock(state.mutex);
  if (!state.current) {
    Log::Warning("No settings store was set (Settings::Use); using one in memory, so nothing is kept");
    state.current = InMemory();
  }
  return *state.current;
}

// The old store is released while the lock is held and is destroyed there if nobody else owns it,
// which is why references from Current end here.
void Settings::Use(std::shared_ptr<Settings> settings) {
  CurrentState& state = engine::Current();
  std::lock_guard lock(state.mutex);
  state.current = std::move(settings);
}

// No conversion takes place: after SetInt("volume", 3), GetFloat("volume", 0.5f) finds the key,
// sees an int and returns 0.5.
template <class T>
T Settings::Get(std::string_view key, T fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) {
    return fallback;
  }
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : fallback;
}

std::int32_t Settings::GetInt(std::string_view key, std::int32_t fallback) const {
  return Get(key, fallback);
}
float Settings::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}
std::int64_t Settings::GetLong(std::string_view key, std::int64_t fallback) const {
  return Get(key, fallback);
}
bool Settings::GetBool(std::string_view key, bool fallback) const {
  return Get(key, fallback);
}

// Apart from Get because the fallback is a view while the stored value is a std::string. The
// result is a copy, so it outlasts later sets.
std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) {
    return std::string(fallback);
  }
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(fallback);
}

// The lock spans both the database write and the cache update, so sets from several threads reach
// the two in the same order. Setting an equal value again costs no write.
void Settings::Set(std::string_view key, detail::SettingsValue value) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it != values_.end() && SameValue(it->second, value)) {
    return;
  }
  // The write has to come first, as the value is moved into the cache below.
  if (database_) {
    database_->Write(key, value);
  }
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void Settings::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}
void Settings::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void Settings::SetLong(std::string_view key, std::int64_t value) {
  Set(key, value);
}
void Settings::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}
void Settings::SetBool(std::string_view key, bool value) {
  Set(key, value);
}

bool Settings::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

// A key missing from the cache returns early without touching the database, since the cache holds
// every stored key.
void Settings::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) {
    return;
  }
  if (database_) {
    database_->Erase(key);
  }
  values_.erase(it);
}

void Settings::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (database_) {
    database_->EraseAll();
  }
  values_.clear();
}

// Depth decides who owns the transaction: the outer Batch takes it from 0 to 1 and begins, an
// inner one goes from 1 to 2 and does nothing, and only the step back to 0 commits. The mutex is
// held just for the constructor, because Set locks it again while the Batch lives. The store must
// outlive the Batch, which keeps a reference.
Settings::Batch::Batch(Settings& settings) : settings_(settings) {
  std::lock_guard lock(settings_.mutex_);
  if (settings_.batchDepth_++ == 0 && settings_.database_) {
    settings_.batchOpen_ = settings_.database_->Begin();
  }
}

Settings::Batch::~Batch() {
  std::lock_guard lock(settings_.mutex_);
  // batchOpen_ becomes true only through a database's Begin, so database_ needs no null check
  // here. If Begin returned false there is nothing to commit.
  if (--settings_.batchDepth_ == 0 && settings_.batchOpen_) {
    settings_.batchOpen_ = false;
    settings_.database_->Commit();
  }
}

void Settings::Checkpoint() {
  std::lock_guard lock(mutex_);
  if (database_) {
    database_->RequestCheckpoint();
  }
}

// Unlike Checkpoint, this does the work within the call and under the mutex, so gets and sets on
// other threads wait for it.
void Settings::Save() {
  std::lock_guard lock(mutex_);
  if (database_) {
    database_->Checkpoint();
  }
}

}  // namespace engine
