// Every call of the guarded store asks its guard first.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageGuarded.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {

// Each operation puts one question to the guard, the write question for a Set and the read
// question for a Get or a presence test, and calls the wrapped store only on a yes. The guard's
// answer is not remembered, so access can open or close between two calls. The two permissions are
// separate: a write may pass while reads are refused, and the value just written then reads back
// as the default.
StorageGuarded::StorageGuarded(std::shared_ptr<IStorage> storage, std::shared_ptr<IGuardOperateData> guard)
    : _storage(Required(std::move(storage), "storage")), _guard(Required(std::move(guard), "guard")) {}

void StorageGuarded::SetInt(const std::string& key, std::int32_t value) {
  if (CanWrite()) {
    _storage->SetInt(key, value);
  }
}

// The conditional evaluates only the chosen side, so a refused read doesn't reach the store at
// all. If the store holds 7, GetInt(key, 5) gives 7 when reading is allowed and 5 when it is not.
std::int32_t StorageGuarded::GetInt(const std::string& key, std::int32_t defaultValue) {
  return CanRead() ? _storage->GetInt(key, defaultValue) : defaultValue;
}

void StorageGuarded::SetFloat(const std::string& key, float value) {
  if (CanWrite()) {
    _storage->SetFloat(key, value);
  }
}

float StorageGuarded::GetFloat(const std::string& key, float defaultValue) {
  return CanRead() ? _storage->GetFloat(key, defaultValue) : defaultValue;
}

void StorageGuarded::SetString(const std::string& key, const StorageText& value) {
  if (CanWrite()) {
    _storage->SetString(key, value);
  }
}

// A refusal returns a copy of the default, which may itself be an absent text.
StorageText StorageGuarded::GetString(const std::string& key, const StorageText& defaultValue) {
  return CanRead() ? _storage->GetString(key, defaultValue) : defaultValue;
}

void StorageGuarded::SetBool(const std::string& key, bool value) {
  if (CanWrite()) {
    _storage->SetBool(key, value);
  }
}

bool StorageGuarded::GetBool(const std::string& key, bool defaultValue) {
  return CanRead() ? _storage->GetBool(key, defaultValue) : defaultValue;
}

void StorageGuarded::SetDateTime(const std::string& key, lang::DateTime value) {
  if (CanWrite()) {
    _storage->SetDateTime(key, value);
  }
}

lang::DateTime StorageGuarded::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
  return CanRead() ? _storage->GetDateTime(key, defaultValue) : defaultValue;
}

void StorageGuarded::SetLong(const std::string& key, std::int64_t value) {
  if (CanWrite()) {
    _storage->SetLong(key, value);
  }
}

std::int64_t StorageGuarded::GetLong(const std::string& key, std::int64_t defaultValue) {
  return CanRead() ? _storage->GetLong(key, defaultValue) : defaultValue;
}

// The guard must stay on the left of &&, which keeps a refused test from reaching the store. A
// false can mean either a missing key or a refusal, so callers can't take it as proof that nothing
// is stored. The typed tests below follow the same pattern.
bool StorageGuarded::Has(const std::string& key) {
  return CanRead() && _storage->Has(key);
}

bool StorageGuarded::HasInt(const std::string& key) {
  return CanRead() && _storage->HasInt(key);
}

bool StorageGuarded::HasFloat(const std::string& key) {
  return CanRead() && _storage->HasFloat(key);
}

bool StorageGuarded::HasString(const std::string& key) {
  return CanRead() && _storage->HasString(key);
}

bool StorageGuarded::HasBool(const std::string& key) {
  return CanRead() && _storage->HasBool(key);
}

bool StorageGuarded::HasDateTime(const std::string& key) {
  return CanRead() && _storage->HasDateTime(key);
}

bool StorageGuarded::HasLong(const std::string& key) {
  return CanRead() && _storage->HasLong(key);
}

}  // namespace Orvalle::DataStorage
