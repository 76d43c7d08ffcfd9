// One row of the log viewer: the line in its type's colour, its trace shown on a click.
#pragma once

#include <optional>
#include <string>

#include "debug/DebugWindows/MessageLog.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace DebugWindows {

class LogMessageHolder : public engine::Component {
 public:
  static engine::Color LogTypeColor(engine::LogType type);

  // Shows the line; a line without a trace keeps the stack of this moment for its click.
  void SetMessage(const std::string& logMessage, const std::optional<std::string>& logtrace,
                  engine::LogType type);
  void OnClickMessage();

  const MessageLog& Message() const { return messageLog; }
  const std::string& Trace() const { return _logTrace; }

  engine::Handle<engine::Text> _logTextField;

 private:
  std::string _logMessage;
  std::string _logTrace;
  MessageLog messageLog;
};

}  // namespace DebugWindows
