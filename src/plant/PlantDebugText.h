// The one-line debug texts of the configuration records, "Name: value, Name: value", for logs only.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "lang/DateTime.h"
#include "lang/NumberText.h"
#include "plant/PlantObjectTemplate.h"
#include "plant/PlantTableCell.h"
#include "plant/PlantTypes.h"

namespace plant {

// Collects named values into one growing string through chained Add calls, ending with Text. The
// overload is chosen by the value's type, and the two templates take integers and enumerations, so
// a new enumeration needs no overload of its own as long as EnumMemberName accepts it.
class PlantDebugText {
 public:
  PlantDebugText& Add(std::string_view name, std::string_view value);
  template <std::integral T>
  PlantDebugText& Add(std::string_view name, T value) {
    // bool also satisfies std::integral, so it is separated here to be written as a word and not
    // as a number.
    if constexpr (std::same_as<T, bool>) {
      return Add(name, value ? "True" : "False");
    } else {
      return Add(name, lang::NumberText::ToString(value));
    }
  }
  // Enumerations do not satisfy std::integral, so this template and the one above never compete
  // for a call.
  template <class E>
  requires std::is_enum_v<E> PlantDebugText& Add(std::string_view name, E value) {
    return Add(name, EnumMemberName(value));
  }
  PlantDebugText& Add(std::string_view name, const engine::Color& value);
  PlantDebugText& Add(std::string_view name, const PlantTableVector& value);
  PlantDebugText& Add(std::string_view name, const engine::Sprite* value);
  PlantDebugText& Add(std::string_view name, const engine::RenderTexture* value);
  PlantDebugText& Add(std::string_view name, const PlantObjectTemplate* value);
  PlantDebugText& Add(std::string_view name, const lang::DateTime& value);
  PlantDebugText& Add(std::string_view name, const std::vector<std::string>& value);

  // Returns a copy, so adding more entries later does not alter a text already taken.
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace plant
