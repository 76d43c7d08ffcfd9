// The game's console: information, warning, error and exception lines to the engine's log.
#pragma once

#include <exception>
#include <string_view>

namespace Debugging {

class Console {
 public:
  static void Log(std::string_view log);
  static void LogWarning(std::string_view log);
  static void LogError(std::string_view log);
  // The exception with what the language keeps of its origin (type and message), as an error.
  static void LogException(const std::exception& e);
};

}  // namespace Debugging
