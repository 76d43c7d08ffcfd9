// One row of the log viewer.
#include "debug/DebugWindows/LogMessageHolder.h"

#include "debug/DebugWindows/UILoggerManger.h"
#include "lang/Utf.h"

namespace DebugWindows {

// Fills one row of the log viewer and sends its text and trace back to the viewer on a click.
// SetMessage has to run first, since the click shows the copies it stored.
engine::Color LogMessageHolder::LogTypeColor(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
      return {1, 0, 0, 1};
    case engine::LogType::Warning:
      return {1, 0.92156863F, 0.015686275F, 1};
    case engine::LogType::Assert:
    case engine::LogType::Log:
      break;
  }
  return {1, 1, 1, 1};
}

void LogMessageHolder::SetMessage(const std::string& logMessage, const std::optional<std::string>& logtrace,
                                  engine::LogType type) {
  _logMessage = logMessage;
  // Only _logTrace gets the substitute stack; messageLog keeps the trace as delivered, so a line
  // without one can still be told apart.
  _logTrace = logtrace ? *logtrace : engine::LogMessages::StackTrace();
  messageLog = {logMessage, logtrace, type};
  if (engine::Text* text = _logTextField.Get()) {
    // Ill-formed bytes of a line become U+FFFD: the text drawing takes UTF-8 only.
    text->SetText(lang::Utf::ToUtf8(lang::Utf::ToUtf16(logMessage)));
    text->SetColor(LogTypeColor(type));
  }
}

void LogMessageHolder::OnClickMessage() {
  if (UILoggerManger* viewer = UILoggerManger::Instance()) {
    viewer->ShowTraceMessage(_logMessage, _logTrace);
  }
}

}  // namespace DebugWindows
