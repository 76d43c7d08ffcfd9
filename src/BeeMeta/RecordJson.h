// Reading and writing the events' stored JSON records: members found by name whatever their case, missing
// ones defaulted, unknown ones skipped, date-times as ISO 8601 text that reads back to the same tick.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lang/DateTime.h"

namespace RecordJson {

// The member named `name` in any letter case, or nullptr when `object` is no object or has none.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view name);

int Int(const nlohmann::json& object, std::string_view name, int fallback = 0);
float Float(const nlohmann::json& object, std::string_view name, float fallback = 0);
bool Bool(const nlohmann::json& object, std::string_view name, bool fallback = false);
std::string Text(const nlohmann::json& object, std::string_view name, std::string fallback = {});
// An ISO 8601 member; `fallback` when it is missing or does not parse.
lang::DateTime Date(const nlohmann::json& object, std::string_view name, lang::DateTime fallback = {});

std::string DateText(lang::DateTime value);

}  // namespace RecordJson
