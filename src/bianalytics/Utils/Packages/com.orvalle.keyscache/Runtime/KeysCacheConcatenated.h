// Keys made by putting a prefix before the requested key.
#pragma once

#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheBase.h"

namespace Orvalle::KeysCache {

class KeysCacheConcatenated : public KeysCacheBase {
 public:
  explicit KeysCacheConcatenated(std::string keyStorage) : _keyStorage(std::move(keyStorage)) {}

 protected:
  std::string BuildKey(const std::string& keyRequest) override { return _keyStorage + keyRequest; }

 private:
  std::string _keyStorage;
};

}  // namespace Orvalle::KeysCache
