// The logger that forwards to the host's functions and drops everything until they are set.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::DataStorage {

// No lock: the host's functions run on the caller's thread and must accept calls from any thread.
class FuncInternalLogger : public IInternalLogger {
 public:
  // An empty function switches messages off; a set one hears "Log function set".
  IInternalLogger& SetupLog(FuncLog funcLog) override;
  // Announced through the message function when one is set.
  IInternalLogger& SetupException(FuncLogException funcLogException) override;
  void Log(LogTag tag, std::string_view message) override;
  // The failure is not rethrown.
  void LogException(std::exception_ptr exception) override;

 private:
  FuncLog _funcLog;
  FuncLogException _funcLogException;
};

}  // namespace Orvalle::DataStorage
