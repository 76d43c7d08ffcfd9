// Keys made by a composite-format template with the requested key as argument {0}.
#pragma once

#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheBase.h"
#include "lang/Format.h"

namespace Orvalle::KeysCache {

class KeysCacheTemplate : public KeysCacheBase {
 public:
  explicit KeysCacheTemplate(std::string keyStorage) : _keyStorage(std::move(keyStorage)) {}

 protected:
  // A bad template throws lang::Format's std::invalid_argument.
  std::string BuildKey(const std::string& keyRequest) override {
    return _keyStorage.empty() ? keyRequest : lang::Format(_keyStorage, keyRequest);
  }

 private:
  std::string _keyStorage;
};

}  // namespace Orvalle::KeysCache
