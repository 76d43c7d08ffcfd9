// Log lines handed to the main thread's listeners, and stack traces from glibc.
#include "engine/LogMessages.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/detail/ActionQueue.h"

namespace engine {
namespace {

// Carries log lines from the thread that wrote them to listeners on the main thread. Building the
// per-run state installs Forward in the log and destroying it removes it, so forwarding starts
// with the first call to Received. Forward posts each line to the current action queue, and the
// posted action raises the event.
void Forward(LogLevel level, const std::string& text);

struct LogMessagesState {
  Event<std::string, std::optional<std::string>, LogType> received;
  LogMessagesState() { detail::SetLogForwarder(&Forward); }
  ~LogMessagesState() { detail::SetLogForwarder(nullptr); }
  LogMessagesState(const LogMessagesState&) = delete;
  LogMessagesState& operator=(const LogMessagesState&) = delete;
};

// No log level maps to Assert, so forwarded lines never carry that type.
LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return LogType::Warning;
    case LogLevel::Error:
      return LogType::Error;
    case LogLevel::Exception:
      return LogType::Exception;
    case LogLevel::Info:
      break;
  }
  return LogType::Log;
}

void Forward(LogLevel level, const std::string& text) {
  if (std::shared_ptr<detail::ActionQueue> queue = detail::CurrentActionQueue()) {
    // Captures the text by copy, because the action runs after the writer's string may be gone.
    queue->Post([level, text] {
      // Looked up when the action runs, since the state may have ended after the line was posted;
      // the line is then dropped.
      if (LogMessagesState* state = Process::Current().FindState<LogMessagesState>()) {
        state->received.InvokeLoggingErrors(text, std::nullopt, TypeOf(level));
      }
    });
  }
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Exception:
      return "Exception";
    case LogType::Log:
      break;
  }
  return "Log";
}

Event<std::string, std::optional<std::string>, LogType>& LogMessages::Received() {
  return Process::Current().State<LogMessagesState>().received;
}

std::string LogMessages::StackTrace() {
  constexpr int kDepth = 32;
  void* frames[kDepth];
  const int count = backtrace(frames, kDepth);
  // backtrace_symbols returns a single allocated block, so freeing the array also frees its
  // strings. On failure it returns null and the trace stays empty.
  std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
  std::string trace;
  // The first frame is this function.
  for (int i = 1; names && i < count; ++i) {
    trace += names.get()[i];
    trace += '\n';
  }
  return trace;
}

}  // namespace engine
