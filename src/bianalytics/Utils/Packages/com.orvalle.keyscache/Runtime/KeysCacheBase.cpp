// Building a key once per mapper.
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheBase.h"

namespace Orvalle::KeysCache {

// Keeps BuildKey's first result for the mapper's life, so an override must depend only on the key
// and fixed settings; if it throws, nothing is remembered.
std::string KeysCacheBase::GetKey(const std::string& key) {
  if (auto it = _keysCache.find(key); it != _keysCache.end()) {
    return it->second;
  }
  std::string built = BuildKey(key);
  _keysCache.emplace(key, built);
  return built;
}

std::string KeysCacheBase::BuildKey(const std::string& keyRequest) {
  return keyRequest;
}

}  // namespace Orvalle::KeysCache
