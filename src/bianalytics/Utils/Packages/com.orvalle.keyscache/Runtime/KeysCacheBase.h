// The key mapper that builds each key once and remembers it.
#pragma once

#include <string>
#include <unordered_map>

#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/IKeysCache.h"

namespace Orvalle::KeysCache {

// For one thread at a time, like the store that owns it. The memory grows with the distinct keys asked for.
class KeysCacheBase : public IKeysCache {
 public:
  // The remembered key, else BuildKey's result, remembered even when empty.
  std::string GetKey(const std::string& key) final;

 protected:
  // The key unchanged.
  virtual std::string BuildKey(const std::string& keyRequest);

 private:
  std::unordered_map<std::string, std::string> _keysCache;
};

}  // namespace Orvalle::KeysCache
