// Member lookup the way the general JSON reader matches names: without regard to letter case, first match.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "Analytics/InvariantText.h"

template <class Json>
const Json* FindMemberIgnoreCase(const Json& object, std::string_view name) {
  if (!object.is_object()) {
    return nullptr;
  }
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (InvariantText::EqualsIgnoreCase(it.key(), name)) {
      return &*it;
    }
  }
  return nullptr;
}
