// The log-message notification: every line of the engine log, with its trace and type, on the main thread.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"

namespace engine {

// The types a log line is delivered with, numbered as listeners store them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view LogTypeName(LogType type);

class LogMessages {
 public:
  // (text, trace or none, type) of each line written while the event exists, raised on the main thread at
  // the next drain of the main-thread queue, in the order written; lines of other threads arrive the same
  // way. The engine keeps no traces of its own, so a line's trace is none.
  static Event<std::string, std::optional<std::string>, LogType>& Received();
  // The calling thread's stack now, one frame a line, for a line that came without a trace.
  static std::string StackTrace();
};

}  // namespace engine
