// The one logger of the storage framework and the BI client: messages by kind and failures, handed to the
// host's functions.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Orvalle::DataStorage {

enum class LogTag : std::int32_t { System = 0, Event = 1, Exception = 2 };

class IInternalLogger {
 public:
  using FuncLog = std::function<void(LogTag, std::string_view)>;
  using FuncLogException = std::function<void(LogTag, std::exception_ptr)>;

  virtual ~IInternalLogger() = default;
  virtual IInternalLogger& SetupLog(FuncLog funcLog) = 0;
  virtual IInternalLogger& SetupException(FuncLogException funcLogException) = 0;
  virtual void Log(LogTag tag, std::string_view message) = 0;
  virtual void LogException(std::exception_ptr exception) = 0;
};

// The message of a failure, for hosts that write failures as text.
std::string ExceptionMessage(const std::exception_ptr& exception);

}  // namespace Orvalle::DataStorage
