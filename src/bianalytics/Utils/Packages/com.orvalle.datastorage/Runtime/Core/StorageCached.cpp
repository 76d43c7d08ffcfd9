// The cache rules, the same for each value type.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageCached.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueEquality.h"

namespace Orvalle::DataStorage {
namespace {

// Each typed Set and Get goes through one of two templates here, which work on the map of that
// value type and take the inner store's calls as lambdas. A set replaces the cached entry and then
// runs the write, unless the cached value is already the same. A get answers from the map if it
// can, and otherwise reads the inner store and keeps the result only if that store really holds
// the key. The maps are independent: after SetInt of a key, GetLong of that key still misses and
// asks the inner store.
template <class T, class Write>
void SetCached(std::unordered_map<std::string, T>& cache, const std::string& key, const T& value,
               Write write) {
  auto it = cache.find(key);
  if (it != cache.end() && SameStoredValue(it->second, value)) {
    return;
  }
  cache.insert_or_assign(key, value);
  write();
}

// On a miss the inner store is called twice, first for the value and then for the presence test.
// The test is needed because the value alone can't tell a stored 5 from a default of 5.
template <class T, class Read, class Holds>
T GetCached(std::unordered_map<std::string, T>& cache, const std::string& key, Read read, Holds holds) {
  if (auto it = cache.find(key); it != cache.end()) {
    return it->second;
  }
  T value = read();
  // A default must not be cached, or it would answer later callers who pass another one. With
  // nothing stored, GetInt(key, 5) gives 5 and leaves no entry, so GetInt(key, 9) then gives 9.
  if (holds()) {
    cache.emplace(key, value);
  }
  return value;
}

}  // namespace

// The maps start empty, so the first read of a key reaches the inner store.
StorageCached::StorageCached(std::shared_ptr<IStorage> storage)
    : _storage(Required(std::move(storage), "storage")) {}

void StorageCached::SetInt(const std::string& key, std::int32_t value) {
  // The lambda captures by reference, which holds because SetCached runs it before returning and
  // doesn't keep it.
  SetCached(_ints, key, value, [&] { _storage->SetInt(key, value); });
}

std::int32_t StorageCached::GetInt(const std::string& key, std::int32_t defaultValue) {
  return GetCached(
      _ints, key, [&] { return _storage->GetInt(key, defaultValue); }, [&] { return _storage->HasInt(key); });
}

void StorageCached::SetFloat(const std::string& key, float value) {
  SetCached(_floats, key, value, [&] { _storage->SetFloat(key, value); });
}

float StorageCached::GetFloat(const std::string& key, float defaultValue) {
  return GetCached(
      _floats, key, [&] { return _storage->GetFloat(key, defaultValue); },
      [&] { return _storage->HasFloat(key); });
}

// An absent text gets a cache entry like other values, so a GetString answered from that entry
// returns it absent and not the caller's default.
void StorageCached::SetString(const std::string& key, const StorageText& value) {
  SetCached(_strings, key, value, [&] { _storage->SetString(key, value); });
}

StorageText StorageCached::GetString(const std::string& key, const StorageText& defaultValue) {
  return GetCached(
      _strings, key, [&] { return _storage->GetString(key, defaultValue); },
      [&] { return _storage->HasString(key); });
}

void StorageCached::SetBool(const std::string& key, bool value) {
  SetCached(_bools, key, value, [&] { _storage->SetBool(key, value); });
}

bool StorageCached::GetBool(const std::string& key, bool defaultValue) {
  return GetCached(
      _bools, key, [&] { return _storage->GetBool(key, defaultValue); },
      [&] { return _storage->HasBool(key); });
}

void StorageCached::SetDateTime(const std::string& key, lang::DateTime value) {
  SetCached(_dateTimes, key, value, [&] { _storage->SetDateTime(key, value); });
}

lang::DateTime StorageCached::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
  return GetCached(
      _dateTimes, key, [&] { return _storage->GetDateTime(key, defaultValue); },
      [&] { return _storage->HasDateTime(key); });
}

void StorageCached::SetLong(const std::string& key, std::int64_t value) {
  SetCached(_longs, key, value, [&] { _storage->SetLong(key, value); });
}

std::int64_t StorageCached::GetLong(const std::string& key, std::int64_t defaultValue) {
  return GetCached(
      _longs, key, [&] { return _storage->GetLong(key, defaultValue); },
      [&] { return _storage->HasLong(key); });
}

// The maps are asked first and the inner store only when none of the six has the key, since ||
// stops at the first true.
bool StorageCached::Has(const std::string& key) {
  return _bools.contains(key) || _ints.contains(key) || _floats.contains(key) || _strings.contains(key) ||
         _dateTimes.contains(key) || _longs.contains(key) || _storage->Has(key);
}

bool StorageCached::HasInt(const std::string& key) {
  return _ints.contains(key) || _storage->HasInt(key);
}

bool StorageCached::HasFloat(const std::string& key) {
  return _floats.contains(key) || _storage->HasFloat(key);
}

bool StorageCached::HasString(const std::string& key) {
  return _strings.contains(key) || _storage->HasString(key);
}

bool StorageCached::HasBool(const std::string& key) {
  return _bools.contains(key) || _storage->HasBool(key);
}

bool StorageCached::HasDateTime(const std::string& key) {
  return _dateTimes.contains(key) || _storage->HasDateTime(key);
}

bool StorageCached::HasLong(const std::string& key) {
  return _longs.contains(key) || _storage->HasLong(key);
}

// Only the maps are emptied; the inner store is not touched. With no entry left to compare with,
// the next set of a key is written through even if its value is unchanged.
void StorageCached::ClearCacheOfData() {
  _ints.clear();
  _bools.clear();
  _floats.clear();
  _strings.clear();
  _dateTimes.clear();
  _longs.clear();
}

}  // namespace Orvalle::DataStorage
