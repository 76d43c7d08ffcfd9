// The walks of the composite store: every store for a write, the first holder for a read.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageComposite.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {
namespace {

using Storages = StorageComposite::Storages;

// Three small walks over the shared sequence carry the whole class: one writes to the stores in
// order, one finds the first holder and reads it, one tests for a holder. The typed methods only
// supply lambdas that pick the right Set, Get or Has of a store. Order in the sequence is
// therefore priority for reads, while writes don't ask who holds the key. An empty sequence drops
// writes, answers reads with the default and presence tests with false. The pointers in it must
// not be null, as they are dereferenced unchecked.
template <class Write>
void WriteAll(const Storages& storages, Write write) {
  for (const auto& storage : storages) {
    write(*storage);
  }
}

// The first store that holds the key answers, read with its type's neutral value; else the default.
template <class T, class Holds, class Read>
T ReadFirst(const Storages& storages, const T& defaultValue, Holds holds, Read read) {
  for (const auto& storage : storages) {
    // The presence test decides, not the value read, so a stored value that equals the default
    // still ends the search. With stores A and B where only B holds 7, GetInt(key, 5) passes over
    // A and returns 7; with no holder it returns 5.
    if (holds(*storage)) {
      return read(*storage);
    }
  }
  return defaultValue;
}

// Stops at the first holder, so the stores after it are not asked.
template <class Holds>
bool AnyHolds(const Storages& storages, Holds holds) {
  for (const auto& storage : storages) {
    if (holds(*storage)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Only the pointer to the sequence is kept. The const stops changes through this object, not by
// other owners, and they must not add or remove stores during a walk, since that would invalidate
// the loop's iterators.
StorageComposite::StorageComposite(std::shared_ptr<const Storages> storages)
    : _storages(Required(std::move(storages), "storages")) {}

void StorageComposite::SetInt(const std::string& key, std::int32_t value) {
  WriteAll(*_storages, [&](IStorage& s) { s.SetInt(key, value); });
}

// HasInt chooses the store, so one that has the key only under another type is passed over if its
// typed test says false. The 0 is just what GetInt must be given; the caller's default is used
// when no store reports the key.
std::int32_t StorageComposite::GetInt(const std::string& key, std::int32_t defaultValue) {
  return ReadFirst(
      *_storages, defaultValue, [&](IStorage& s) { return s.HasInt(key); },
      [&](IStorage& s) { return s.GetInt(key, 0); });
}

void StorageComposite::SetFloat(const std::string& key, float value) {
  WriteAll(*_storages, [&](IStorage& s) { s.SetFloat(key, value); });
}

float StorageComposite::GetFloat(const std::string& key, float defaultValue) {
  return ReadFirst(
      *_storages, defaultValue, [&](IStorage& s) { return s.HasFloat(key); },
      [&](IStorage& s) { return s.GetFloat(key, 0.0f); });
}

void StorageComposite::SetString(const std::string& key, const StorageText& value) {
  WriteAll(*_storages, [&](IStorage& s) { s.SetString(key, value); });
}

// If the first holder has an absent text, that is the answer: later stores are not tried and the
// default is not used.
StorageText StorageComposite::GetString(const std::string& key, const StorageText& defaultValue) {
  return ReadFirst(
      *_storages, defaultValue, [&](IStorage& s) { return s.HasString(key); },
      [&](IStorage& s) { return s.GetString(key, std::nullopt); });
}

void StorageComposite::SetBool(const std::string& key, bool value) {
  WriteAll(*_storages, [&](IStorage& s) { s.SetBool(key, value); });
}

bool StorageComposite::GetBool(const std::string& key, bool defaultValue) {
  return ReadFirst(
      *_storages, defaultValue, [&](IStorage& s) { return s.HasBool(key); },
      [&](IStorage& s) { return s.GetBool(key, false); });
}

void StorageComposite::SetDateTime(const std::string& key, lang::DateTime value) {
  WriteAll(*_storages, [&](IStorage& s) { s.SetDateTime(key, value); });
}

// A default-constructed DateTime plays the part that 0 has in GetInt.
lang::DateTime StorageComposite::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
  return ReadFirst(
      *_storages, defaultValue, [&](IStorage& s) { return s.HasDateTime(key); },
      [&](IStorage& s) { return s.GetDateTime(key, lang::DateTime()); });
}

void StorageComposite::SetLong(const std::string& key, std::int64_t value) {
  WriteAll(*_storages, [&](IStorage& s) { s.SetLong(key, value); });
}

std::int64_t StorageComposite::GetLong(const std::string& key, std::int64_t defaultValue) {
  return ReadFirst(
      *_storages, defaultValue, [&](IStorage& s) { return s.HasLong(key); },
      [&](IStorage& s) { return s.GetLong(key, 0); });
}

// Asks the untyped test of the stores, so a true here doesn't promise that a typed read of the key
// will find a value.
bool StorageComposite::Has(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.Has(key); });
}

bool StorageComposite::HasInt(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.HasInt(key); });
}

bool StorageComposite::HasFloat(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.HasFloat(key); });
}

bool StorageComposite::HasString(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.HasString(key); });
}

bool StorageComposite::HasBool(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.HasBool(key); });
}

bool StorageComposite::HasDateTime(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.HasDateTime(key); });
}

bool StorageComposite::HasLong(const std::string& key) {
  return AnyHolds(*_storages, [&](IStorage& s) { return s.HasLong(key); });
}

}  // namespace Orvalle::DataStorage
