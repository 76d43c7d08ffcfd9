// One line of the engine log as the log viewer keeps it: text, trace as delivered, type.
#pragma once

#include <optional>
#include <string>

#include "engine/LogMessages.h"

namespace DebugWindows {

struct MessageLog {
  std::string _logMessage;
  std::optional<std::string> _logTrace;  // none when the line came without one
  engine::LogType _logType = engine::LogType::Log;

  void GetLogMessages(std::string& message, std::optional<std::string>& trace, engine::LogType& type) const {
    message = _logMessage;
    trace = _logTrace;
    type = _logType;
  }
  friend bool operator==(const MessageLog&, const MessageLog&) = default;
};

}  // namespace DebugWindows
