// Replacing a character in the UTF-16 form of a key.
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheSymbolReplaced.h"

#include <algorithm>

#include "lang/Utf.h"

namespace Orvalle::KeysCache {

std::string KeysCacheSymbolReplaced::BuildKey(const std::string& keyRequest) {
  std::u16string key = lang::Utf::ToUtf16(keyRequest);
  if (std::find(key.begin(), key.end(), _oldChar) == key.end()) {
    return keyRequest;
  }
  std::replace(key.begin(), key.end(), _oldChar, _newChar);
  return lang::Utf::ToUtf8(key);
}

}  // namespace Orvalle::KeysCache
