// The engine's log sink: every info, warning, error and exception line of the program goes through here.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

// "info", "warning", "error" or "exception".
std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // The exception's type and message; C++ keeps no trace, so the type names where it came from.
  static void Exception(const std::exception& e);
  static void Exception(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Also appends every line to this file (the program's engine log); an empty path stops it.
  static void SetFile(const std::filesystem::path& path);
  // Lines go to standard error unless captured; the program's --quiet runs switch it off.
  static void SetEchoToStderr(bool echo);

  // From now on every line shows `secret` as "<secret>" wherever it occurs: a token that guards a local
  // service must not be readable in a log that other users of the machine may read. An empty one is ignored.
  static void HideSecret(std::string_view secret);
  // Replaces every hidden secret in `text`, for the other logs the program writes.
  static void HideSecretsIn(std::string& text);
};

namespace detail {
// Called with every line after it is written, from the thread that wrote it (LogMessages forwards it to the
// main thread); nullptr stops it.
void SetLogForwarder(void (*forwarder)(LogLevel level, const std::string& text));
}  // namespace detail

// While alive, lines are collected here instead of being echoed, so a test asserts on an expected error
// without printing it. Captures nest: the innermost one receives the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy, since other threads may still be logging.
  std::vector<LogLine> Lines() const;
  // True when some captured line of this level contains the fragment.
  bool Contains(LogLevel level, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  friend class Log;
  LogCapture* outer_ = nullptr;
  std::vector<LogLine> lines_;
};

}  // namespace engine
