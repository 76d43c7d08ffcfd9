// Turns a requested key into the key under which a store really keeps the value.
#pragma once

#include <string>

namespace Orvalle::KeysCache {

class IKeysCache {
 public:
  virtual ~IKeysCache() = default;
  virtual std::string GetKey(const std::string& key) = 0;
};

}  // namespace Orvalle::KeysCache
