// The log viewer: a row for every line of the engine log, coloured by type, the trace of a clicked row, and
// the whole log shared as plain text.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "debug/DebugWindows/LogMessageHolder.h"
#include "debug/DebugWindows/MessageLog.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace DebugWindows {

class UILoggerManger : public engine::Component {
 public:
  // Rows kept in the list, newest last, and distinct lines kept for sharing, newest last.
  static constexpr std::size_t MaxRows = 1000;
  static constexpr std::size_t MaxSharedLines = 5000;

  // Makes one row under the given parent.
  using RowTemplate = std::function<LogMessageHolder&(engine::GameObject& parent)>;

  static UILoggerManger* Instance();

  void AddMessage(const std::string& logString, const std::optional<std::string>& stackTrace,
                  engine::LogType type);
  void ShowTraceMessage(const std::string& message, const std::string& trace);
  // "Error\nmessage\n__\ntrace\n\n" for each distinct line in order of first arrival, shared as "Logs".
  void ShareLog();
  static void Share(const std::string& title, const std::string& message);
  std::string SharedText() const;

  RowTemplate logPrefab;
  engine::Handle<engine::GameObject> logMessageParent;
  engine::Handle<engine::Text> logPlace;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct LineKey {
    std::size_t operator()(const MessageLog& line) const;
  };

  std::deque<engine::Handle<engine::GameObject>> rows_;
  std::deque<MessageLog> _logMessageHeshSet;  // in order of first arrival
  std::unordered_set<MessageLog, LineKey> known_;
};

}  // namespace DebugWindows
