// Parsing the board-size factor table anew at each call, as the remote value may change between calls.
#include "BeeMeta/WidthCompensation.h"

#include <map>
#include <optional>
#include <string>

#include "BeeMeta/RemoteText.h"
#include "core/Console.h"

namespace WidthCompensation {
namespace {

// The table's pairs, or none (logged) at the first fault.
std::optional<std::map<int, float>> Parse(std::string_view text) {
  std::map<int, float> factors;
  for (std::string_view piece : RemoteText::Split(text, ',')) {
    const std::string_view pair = RemoteText::Trim(piece);
    const std::vector<std::string_view> parts = RemoteText::Split(pair, ':');
    std::string fault;
    if (parts.size() != 2) {
      fault = "no size:factor pair in '" + std::string(pair) + "'";
    } else if (const std::optional<int> key = RemoteText::Int(parts[0]); !key) {
      fault = "bad number in '" + std::string(pair) + "'";
    } else if (const std::optional<float> value = RemoteText::Real(parts[1]); !value) {
      fault = "bad number in '" + std::string(pair) + "'";
    } else if (!factors.emplace(*key, *value).second) {
      fault = "size " + std::to_string(*key) + " given twice";
    }
    if (!fault.empty()) {
      Debugging::Console::LogError("Error while parsing! " + fault);
      return std::nullopt;
    }
  }
  return factors;
}

}  // namespace

float Factor(std::string_view table, int boardDimen) {
  const std::optional<std::map<int, float>> factors = Parse(table);
  if (!factors) {
    return 1.0f;
  }
  const auto factor = factors->find(boardDimen);
  return factor == factors->end() ? 1.0f : factor->second;
}

}  // namespace WidthCompensation
