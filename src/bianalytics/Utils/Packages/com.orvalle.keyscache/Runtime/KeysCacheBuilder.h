// Keys made by a function of the requested key and a stored text.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheBase.h"

namespace Orvalle::KeysCache {

class KeysCacheBuilder : public KeysCacheBase {
 public:
  using BuildKeyFunc = std::function<std::string(const std::string& key, const std::string& keyStorage)>;

  KeysCacheBuilder(std::string keyStorage, BuildKeyFunc buildKey)
      : _keyStorage(std::move(keyStorage)), _buildKey(std::move(buildKey)) {}

 protected:
  // The empty key when no function was given.
  std::string BuildKey(const std::string& keyRequest) override {
    return _buildKey ? _buildKey(keyRequest, _keyStorage) : std::string();
  }

 private:
  std::string _keyStorage;
  BuildKeyFunc _buildKey;
};

}  // namespace Orvalle::KeysCache
