// The forwarding logger's set-up announcements.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"

#include <utility>

namespace Orvalle::DataStorage {

// Passes messages and failures on to two replaceable functions, each call doing nothing while its
// function is empty. A set-up method stores its function before announcing, so a new message
// function hears its own announcement.
IInternalLogger& FuncInternalLogger::SetupLog(FuncLog funcLog) {
  _funcLog = std::move(funcLog);
  if (_funcLog) {
    _funcLog(LogTag::System, "Log function set");
  }
  return *this;
}

IInternalLogger& FuncInternalLogger::SetupException(FuncLogException funcLogException) {
  _funcLogException = std::move(funcLogException);
  // Tests the message function, not the one just stored, so clearing the exception function is
  // announced too.
  if (_funcLog) {
    _funcLog(LogTag::System, "Log exception function set");
  }
  return *this;
}

void FuncInternalLogger::Log(LogTag tag, std::string_view message) {
  if (_funcLog) {
    _funcLog(tag, message);
  }
}

void FuncInternalLogger::LogException(std::exception_ptr exception) {
  if (_funcLogException) {
    _funcLogException(LogTag::Exception, std::move(exception));
  }
}

}  // namespace Orvalle::DataStorage
