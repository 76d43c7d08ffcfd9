// The game's console: information, warning, error and exception lines to the engine's log.
#include "core/Console.h"

#include "engine/Log.h"

namespace Debugging {

void Console::Log(std::string_view log) {
  engine::Log::Info(log);
}
void Console::LogWarning(std::string_view log) {
  engine::Log::Warning(log);
}
void Console::LogError(std::string_view log) {
  engine::Log::Error(log);
}
void Console::LogException(const std::exception& e) {
  engine::Log::Exception(e);
}

}  // namespace Debugging
