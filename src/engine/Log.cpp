// The engine's log sink: every info, warning, error and exception line of the program goes through here.
#include "engine/Log.h"

#include "engine/LogFile.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

// Passes log lines through Write, which masks secrets, appends to the file if one is open, and
// then gives the line to the innermost capture or echoes it. One mutex guards this state and also
// the lines held by captures. Captures form a chain through the one each displaced, so they must
// end in reverse order of creation. The forwarder is kept apart and runs after the lock is
// released.
struct LogState {
  std::recursive_mutex mutex;
  LogCapture* capture = nullptr;
  LogFile file;
  bool echo = true;
  std::vector<std::string> secrets;
};

// Never destroyed: threads and other statics may still log while the program's statics are torn down.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

// Atomic because Write reads it without holding the mutex, while another thread may be setting it.
std::atomic<void (*)(LogLevel, const std::string&)> forwarder{nullptr};

constexpr std::string_view kHidden = "<secret>";

// The caller must hold the state's mutex. Secrets must not be empty, since an empty one would
// match at every position; HideSecret keeps those out.
void Hide(const LogState& state, std::string& text) {
  for (const std::string& secret : state.secrets) {
    // The search resumes after the inserted placeholder. Otherwise a secret such as "secret" would
    // be found inside "<secret>" again and the loop would not end.
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kHidden.size())) {
      text.replace(at, secret.size(), kHidden);
    }
  }
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}
void Log::Exception(std::string_view text) {
  Write(LogLevel::Exception, text);
}

void Log::Exception(const std::exception& e) {
  // Through a reference to a polymorphic class, typeid gives the dynamic type, so a derived
  // exception is named as itself. The spelling of the name is up to the implementation.
  std::string text = typeid(e).name();
  text += ": ";
  text += e.what();
  Write(LogLevel::Exception, text);
}

void Log::Write(LogLevel level, std::string_view shown) {
  LogState& state = State();
  std::string text(shown);
  {
    std::lock_guard lock(state.mutex);
    Hide(state, text);
    if (state.file.IsOpen()) {
      state.file.WriteLine("[" + std::string(LogLevelName(level)) + "] " + text);
    }
    // A capture replaces only the echo; the file has already received the line. Echo being off
    // does not affect captures.
    if (state.capture != nullptr) {
      state.capture->lines_.push_back({level, text});
    } else if (state.echo) {
      std::cerr << '[' << LogLevelName(level) << "] " << text << '\n';
    }
  }
  // Outside the lock: the forwarder queues work for the main thread, whose drain may itself log.
  if (auto* forward = forwarder.load()) {
    forward(level, text);
  }
}

void detail::SetLogForwarder(void (*forward)(LogLevel level, const std::string& text)) {
  forwarder.store(forward);
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Open returns true for an empty path, so stopping the file is not reported as a failure.
  if (!state.file.Open(path)) {
    std::cerr << "[error] cannot open the engine log file " << path << "; lines go to standard error only\n";
  }
}

void Log::SetEchoToStderr(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

void Log::HideSecret(std::string_view secret) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (secret.empty() ||
      std::find(state.secrets.begin(), state.secrets.end(), secret) != state.secrets.end()) {
    return;
  }
  // Each run's host has a new token; the newest few are enough, and keep each line's search short.
  constexpr std::size_t kKept = 16;
  if (state.secrets.size() == kKept) {
    // New secrets are appended, so the front is the oldest; a seventeenth pushes out the first.
    state.secrets.erase(state.secrets.begin());
  }
  state.secrets.emplace_back(secret);
}

void Log::HideSecretsIn(std::string& text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  Hide(state, text);
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Remembered so that the destructor can hand the lines back to the enclosing capture, or to the
  // echo when this is null.
  outer_ = state.capture;
  state.capture = this;
}

LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.capture = outer_;
}

std::vector<LogLine> LogCapture::Lines() const {
  // The guard outlives the copy made by the return statement, so no line is added while the vector
  // is being copied.
  std::lock_guard lock(State().mutex);
  return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(State().mutex);
  for (const LogLine& line : lines_) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(State().mutex);
  for (const LogLine& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  lines_.clear();
}

}  // namespace engine
