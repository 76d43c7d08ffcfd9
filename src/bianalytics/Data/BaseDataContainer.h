// A persistent record under one settings key, loaded on first use and written on Save.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Data/PrefsStorage.h"

namespace Orvalle::BiAnalytics {

template <class T>
class BaseDataContainer : public IDataContainer {
 public:
  explicit BaseDataContainer(PrefsStorage storage) : _storage(std::move(storage)) {}

  virtual std::string Key() const = 0;
  // A stored record that does not read is kept aside and replaced by an empty one; so is a stored null.
  T& Value() {
    if (!_cache) {
      _cache = _storage.GetObject<T>(Key(), T{});
    }
    return *_cache;
  }
  void Save() override {
    _storage.SetObject(Key(), Value());
    _storage.Save();
  }
  void Delete(const std::string& key) override {
    Value().Delete(key);
    Save();
  }

 protected:
  PrefsStorage _storage;

 private:
  std::optional<T> _cache;
};

}  // namespace Orvalle::BiAnalytics
