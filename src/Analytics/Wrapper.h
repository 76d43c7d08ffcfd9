// The stored form of a list, {"Items":[...]}, as the remote analytics filter lists arrive.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Json.h"
#include "engine/JsonFields.h"

template <class T>
struct Wrapper {
  std::vector<T> Items;

  // Takes over the items of `text`; an empty text leaves them as they are. False, with the items unchanged,
  // when the text is not an object whose "Items" (if present) is an array.
  bool FillWithString(std::string_view text) {
    if (text.empty()) {
      return true;
    }
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) {
      return false;
    }
    auto items = json->find("Items");
    if (items != json->end() && !items->is_array()) {
      return false;
    }
    return engine::FromJson(*json, *this);
  }

  static constexpr auto Fields() { return std::tuple{engine::Field("Items", &Wrapper::Items)}; }
};
