// Every call of the mapped store forwards the mapped key.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageKeysCache.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {

// Each call runs its key through Map and passes the result to the wrapped store, with the value or
// default unchanged. Reads, writes and presence tests share that one mapping, so a value is found
// again as long as Map gives the same result for the same key. If Map turned "a" into "x1",
// SetInt("a", 5) would store 5 under "x1" and GetInt("a", 0) would look there too. Two keys that
// map to the same text would share one value.
StorageKeysCache::StorageKeysCache(std::shared_ptr<IStorage> storage,
                                   std::shared_ptr<KeysCache::IKeysCache> keysCache)
    : _storage(Required(std::move(storage), "storage")),
      _keysCache(Required(std::move(keysCache), "keysCache")) {}

void StorageKeysCache::SetInt(const std::string& key, std::int32_t value) {
  _storage->SetInt(Map(key), value);
}

// The default is handed on, so the wrapped store decides when it applies; no presence test is made
// here.
std::int32_t StorageKeysCache::GetInt(const std::string& key, std::int32_t defaultValue) {
  return _storage->GetInt(Map(key), defaultValue);
}

void StorageKeysCache::SetFloat(const std::string& key, float value) {
  _storage->SetFloat(Map(key), value);
}

float StorageKeysCache::GetFloat(const std::string& key, float defaultValue) {
  return _storage->GetFloat(Map(key), defaultValue);
}

void StorageKeysCache::SetString(const std::string& key, const StorageText& value) {
  _storage->SetString(Map(key), value);
}

// An absent default passes through as it is; only the key is changed, not the text.
StorageText StorageKeysCache::GetString(const std::string& key, const StorageText& defaultValue) {
  return _storage->GetString(Map(key), defaultValue);
}

void StorageKeysCache::SetBool(const std::string& key, bool value) {
  _storage->SetBool(Map(key), value);
}

bool StorageKeysCache::GetBool(const std::string& key, bool defaultValue) {
  return _storage->GetBool(Map(key), defaultValue);
}

void StorageKeysCache::SetDateTime(const std::string& key, lang::DateTime value) {
  _storage->SetDateTime(Map(key), value);
}

lang::DateTime StorageKeysCache::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
  return _storage->GetDateTime(Map(key), defaultValue);
}

void StorageKeysCache::SetLong(const std::string& key, std::int64_t value) {
  _storage->SetLong(Map(key), value);
}

std::int64_t StorageKeysCache::GetLong(const std::string& key, std::int64_t defaultValue) {
  return _storage->GetLong(Map(key), defaultValue);
}

// The test is made on the mapped key alone. A value put into the wrapped store directly under the
// caller's key is not seen here, unless Map leaves that key as it is.
bool StorageKeysCache::Has(const std::string& key) {
  return _storage->Has(Map(key));
}

bool StorageKeysCache::HasInt(const std::string& key) {
  return _storage->HasInt(Map(key));
}

bool StorageKeysCache::HasFloat(const std::string& key) {
  return _storage->HasFloat(Map(key));
}

bool StorageKeysCache::HasString(const std::string& key) {
  return _storage->HasString(Map(key));
}

bool StorageKeysCache::HasBool(const std::string& key) {
  return _storage->HasBool(Map(key));
}

bool StorageKeysCache::HasDateTime(const std::string& key) {
  return _storage->HasDateTime(Map(key));
}

// Map is given the key without its type, so the typed tests of one key look under the same mapped
// text and differ only in the question put to the store.
bool StorageKeysCache::HasLong(const std::string& key) {
  return _storage->HasLong(Map(key));
}

}  // namespace Orvalle::DataStorage
