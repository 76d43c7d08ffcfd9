// Keys made by replacing every occurrence of one character by another.
#pragma once

#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheBase.h"

namespace Orvalle::KeysCache {

class KeysCacheSymbolReplaced : public KeysCacheBase {
 public:
  // One UTF-16 code unit each.
  KeysCacheSymbolReplaced(char16_t oldChar, char16_t newChar) : _oldChar(oldChar), _newChar(newChar) {}

 protected:
  std::string BuildKey(const std::string& keyRequest) override;

 private:
  char16_t _oldChar;
  char16_t _newChar;
};

}  // namespace Orvalle::KeysCache
