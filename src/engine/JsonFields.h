// The engine's plain field serializer: a record lists its members once and is written and read by that list.
//
//   struct PackProgress {
//     std::string Id;
//     int Solved = 0;
//     static constexpr auto Fields() {
//       return std::tuple{engine::Field("Id", &PackProgress::Id), engine::Field("Solved",
//       &PackProgress::Solved)};
//     }
//   };
//
// Members are written in declared order. On reading, a missing member keeps its current value, an unknown one
// is skipped, and one of an unfitting type keeps its current value with a warning. Floats and doubles are
// written as their shortest round-trip text, so every value reads back exactly. A char16_t is its code unit
// as a number; an empty std::optional is null and reads back empty, unless its field is declared
// FieldAbsent::AsEmpty, for stored forms that write an unset text as the empty one. A record with a member
// OnAfterDeserialize() has it called once its members are read, to carry older stored forms over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/detail/JsonValue.h"

namespace engine {

// One member of a record: its JSON name and the pointer to it.
template <class Owner, class Member>
struct Field {
  constexpr Field(std::string_view fieldName, Member Owner::*fieldMember,
                  FieldAbsent whenAbsent = FieldAbsent::AsNull)
      : name(fieldName), member(fieldMember), absent(whenAbsent) {}
  std::string_view name;
  Member Owner::*member;
  FieldAbsent absent;
};

// The record as a JSON object with its members in declared order.
template <detail::JsonRecord T>
nlohmann::ordered_json ToJson(const T& record) {
  return detail::WriteJsonValue<nlohmann::ordered_json, T>(record);
}

// The record as JSON text; compact unless an indent is given.
template <detail::JsonRecord T>
std::string ToJsonText(const T& record, int indent = -1) {
  return ToJson(record).dump(indent);
}

// Reads the members found in `json` into `record`; false, with a warning and `record` untouched, when `json`
// is no object. The paths of members of an unfitting type ("Items[2].Type"), which kept their values, go to
// `mismatched`, without a log line.
template <detail::JsonRecord T, class Json>
bool FromJson(const Json& json, T& record, std::vector<std::string>& mismatched) {
  if (!json.is_object()) {
    Log::Warning(std::string("JSON record expected an object but got ") + json.type_name() +
                 "; the record keeps its values");
    return false;
  }
  detail::ReadJsonValue(json, record, &mismatched, {});
  return true;
}

// As above; members of an unfitting type are named in one warning.
template <detail::JsonRecord T, class Json>
bool FromJson(const Json& json, T& record) {
  detail::JsonMismatches mismatches;
  if (!FromJson(json, record, mismatches)) {
    return false;
  }
  if (!mismatches.empty()) {
    std::string names;
    for (const auto& name : mismatches) {
      names += names.empty() ? "" : ", ";
      names += name;
    }
    Log::Warning("JSON record members of an unexpected type kept their values: " + names);
  }
  return true;
}

// Parses the text and reads it into `record`; false, with a log line and `record` untouched, when the text
// is malformed or not an object.
template <detail::JsonRecord T>
bool FromJsonText(std::string_view text, T& record) {
  std::string error;
  auto json = ParseJson(text, &error);
  if (!json) {
    Log::Error("Malformed JSON record (" + error + "); the record keeps its values");
    return false;
  }
  return FromJson(*json, record);
}

}  // namespace engine
