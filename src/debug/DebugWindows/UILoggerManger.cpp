// The log viewer.
#include "debug/DebugWindows/UILoggerManger.h"

#include "engine/Process.h"
#include "services/AndroidBridge.h"

namespace DebugWindows {
namespace {

// Takes engine log lines from Awake to OnDestroy and feeds each into two separate stores. rows_
// tracks the visible rows, repeats included, while _logMessageHeshSet holds the distinct lines for
// sharing, with known_ as its lookup. Both drop their oldest entry past their limit. A clicked row
// comes back through Instance to ShowTraceMessage.
struct ViewerStatics {
  UILoggerManger* instance = nullptr;
};

ViewerStatics& Statics() {
  return engine::Process::Current().State<ViewerStatics>();
}

}  // namespace

// Equal lines hash alike, as the set requires. A missing trace counts as 0, and a collision does
// no harm because equality compares text, trace and type.
std::size_t UILoggerManger::LineKey::operator()(const MessageLog& line) const {
  const std::size_t text = std::hash<std::string>()(line._logMessage);
  const std::size_t trace = line._logTrace ? std::hash<std::string>()(*line._logTrace) : 0;
  return text ^ (trace * 31) ^ static_cast<std::size_t>(line._logType);
}

UILoggerManger* UILoggerManger::Instance() {
  return Statics().instance;
}

void UILoggerManger::Awake() {
  Statics().instance = this;
  engine::LogMessages::Received().Subscribe(
      *this, [this](const std::string& text, const std::optional<std::string>& trace, engine::LogType type) {
        AddMessage(text, trace, type);
      });
}

void UILoggerManger::OnDestroy() {
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
  engine::LogMessages::Received().Unsubscribe(*this);
}

void UILoggerManger::AddMessage(const std::string& logString, const std::optional<std::string>& stackTrace,
                                engine::LogType type) {
  if (engine::GameObject* parent = logMessageParent.Get(); parent != nullptr && logPrefab) {
    LogMessageHolder& row = logPrefab(*parent);
    row.SetMessage(logString, stackTrace, type);
    rows_.emplace_back(row.gameObject());
    // The 1001st row pushes out the first. Its handle is dropped even when the object is already
    // gone, so the count stays within the limit.
    if (rows_.size() > MaxRows) {
      if (engine::GameObject* oldest = rows_.front().Get()) {
        engine::Destroy(*oldest);
      }
      rows_.pop_front();
    }
  }
  MessageLog line{logString, stackTrace, type};
  // A repeated line has its row by now but is not stored for sharing again.
  if (known_.contains(line)) {
    return;
  }
  known_.insert(line);
  _logMessageHeshSet.push_back(std::move(line));
  if (_logMessageHeshSet.size() > MaxSharedLines) {
    // known_ must lose the line while the deque still holds it, as the front is the key to erase.
    // If the same line arrives later, it counts as new.
    known_.erase(_logMessageHeshSet.front());
    _logMessageHeshSet.pop_front();
  }
}

void UILoggerManger::ShowTraceMessage(const std::string& message, const std::string& trace) {
  if (engine::Text* place = logPlace.Get()) {
    place->SetText(message + "\n" + trace);
  }
}

std::string UILoggerManger::SharedText() const {
  std::string text;
  for (const MessageLog& line : _logMessageHeshSet) {
    text += engine::LogTypeName(line._logType);
    text += "\n" + line._logMessage + "\n__\n" + line._logTrace.value_or(std::string()) + "\n\n";
  }
  return text;
}

void UILoggerManger::ShareLog() {
  Share("Logs", SharedText());
}

void UILoggerManger::Share(const std::string& title, const std::string& message) {
  services::AndroidBridge::ShareText(title, message);
}

}  // namespace DebugWindows
