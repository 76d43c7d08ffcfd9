// Field values as the debug texts write them.
#include "plant/PlantDebugText.h"

namespace plant {

// Turns values of different types into one line of text. The other overloads format their value
// and pass it to this one, which alone appends to the buffer and puts ", " before each entry but
// the first. Adding 3 as "Level" and then true as "On" gives "Level: 3, On: True". The characters
// are copied at once, so temporary strings may be passed in, and returning the object lets calls
// be chained.
PlantDebugText& PlantDebugText::Add(std::string_view name, std::string_view value) {
  if (!text_.empty()) {
    text_ += ", ";
  }
  text_.append(name).append(": ").append(value);
  return *this;
}

PlantDebugText& PlantDebugText::Add(std::string_view name, const engine::Color& value) {
  using lang::NumberText;
  return Add(name, "RGBA(" + NumberText::ToString(value.r) + ", " + NumberText::ToString(value.g) + ", " +
                       NumberText::ToString(value.b) + ", " + NumberText::ToString(value.a) + ")");
}

PlantDebugText& PlantDebugText::Add(std::string_view name, const PlantTableVector& value) {
  return Add(name,
             "(" + lang::NumberText::ToString(value.x) + ", " + lang::NumberText::ToString(value.y) + ")");
}

PlantDebugText& PlantDebugText::Add(std::string_view name, const engine::Sprite* value) {
  // The explicit string_view gives both branches a common type; a null pointer is written as the
  // word null.
  return Add(name, value != nullptr ? std::string_view(value->Name()) : "null");
}

PlantDebugText& PlantDebugText::Add(std::string_view name, const engine::RenderTexture* value) {
  return Add(name, value != nullptr ? std::string_view(value->Name()) : "null");
}

PlantDebugText& PlantDebugText::Add(std::string_view name, const PlantObjectTemplate* value) {
  return Add(name, value != nullptr ? std::string_view(value->Name()) : "null");
}

PlantDebugText& PlantDebugText::Add(std::string_view name, const lang::DateTime& value) {
  return Add(name, value.ToString());
}

// The brackets are always written: an empty list gives "[]", and the items a and b give "[a, b]".
PlantDebugText& PlantDebugText::Add(std::string_view name, const std::vector<std::string>& value) {
  std::string joined;
  for (const std::string& item : value) {
    joined += joined.empty() ? item : ", " + item;
  }
  return Add(name, "[" + joined + "]");
}

}  // namespace plant
