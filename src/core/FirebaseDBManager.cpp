// The realtime-database part: its switch, the token write and the timed operations.
#include "core/FirebaseDBManager.h"

#include <exception>
#include <utility>

#include "core/AuthenticateManager.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/QVSettings.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "lang/Format.h"

namespace {

// Runs the realtime-database operations and holds the flag that tells other parts the database is
// set up. Saves and pushes go through TimedWrite, which races the write against a timer and
// reports the outcome by callbacks. Pulls use the same race but hand their result or error to the
// awaiting caller. The token write has no timer and ends in a log line or a crash report.
constexpr double kSaveTimeoutSeconds = 2.0;
constexpr double kPushTimeoutSeconds = 4.0;
constexpr double kPullStringTimeoutSeconds = 2.0;
constexpr double kPullDataTimeoutSeconds = 4.0;

struct DBStatics {
  bool inited = false;
};

DBStatics& Statics() {
  return engine::Process::Current().State<DBStatics>();
}

// Rethrowing is the way to get at the text behind an exception_ptr; the pointer must not be null.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown error";
  }
}

// A non-fatal report of an error named `message` that wraps `inner`.
void ReportWrapped(const std::string& message, const std::exception_ptr& inner) {
  // The outer try catches the wrapped error thrown just below, so nothing leaves this function.
  // With the message "Progress saving faulted" and an inner text "denied", the report reads
  // "Progress saving faulted: denied".
  try {
    try {
      std::rethrow_exception(inner);
    } catch (...) {
      // throw_with_nested attaches the exception being handled at that moment, so it has to be
      // called inside this catch block.
      std::throw_with_nested(std::runtime_error(message + ": " + Describe(inner)));
    }
  } catch (const std::exception& wrapped) {
    Debugging::Crashlytics::LogException(wrapped);
  }
}

// Calling an empty std::function throws bad_function_call, so callers may pass no callback.
void Call(const std::function<void()>& action) {
  if (action) {
    action();
  }
}

// Waits for `task` or the timer, whichever ends first; true when the task ended in time.
template <class T>
engine::Task<bool> EndsInTime(engine::Task<T> task, double seconds) {
  // The deadline is fixed once, before the wait: a start at 10.0 s with a 2 s limit gives 12.0 s.
  const double deadline = engine::Time::RealtimeSinceStartupAsDouble() + seconds;
  const auto ended = [task, deadline] {
    return task.IsCompleted() || engine::Time::RealtimeSinceStartupAsDouble() >= deadline;
  };
  co_await engine::WaitUntil(ended);
  // Completion is read again after the wait, so a task that has ended by now counts as in time
  // even if the deadline has passed too. Running out of time does not cancel the task.
  co_return task.IsCompleted();
}

// The write's end after its timer ran out is worth a log line only: its caller already heard of the failure.
template <class T>
void LogLateEnd(const engine::Task<T>& task, const std::string& operation) {
  // The operation name is captured by value because this continuation can run long after the
  // caller has returned.
  task.ContinueWithOnMainThread([operation](const engine::Task<T>& ended) {
    Debugging::Console::Log(operation + " ended after its time-out" +
                            (ended.IsCompletedSuccessfully() ? "" : " without success") + "; ignored");
  });
}

// The time limit of one write and the messages for its three ways to fail; the timeout text also
// names the operation in the late-end log line.
struct TimedWriteTexts {
  double seconds;
  std::string timeout;
  std::string canceled;
  std::string faulted;
};

// Calls onDone or onFail, one of them and once, for each write. The parameters are taken by value
// so that they live in the coroutine while it is suspended, as SaveProgress and PushString return
// without waiting for it.
engine::Task<> TimedWrite(engine::Task<> write, TimedWriteTexts texts, std::function<void()> onDone,
                          std::function<void()> onFail) {
  const bool inTime = co_await EndsInTime(write, texts.seconds);
  if (!inTime) {
    // The caller hears of the time-out first; the write itself may still reach the database later.
    // Time-outs go to the console log, while cancellations and failures become crash reports.
    Call(onFail);
    LogLateEnd(write, texts.timeout);
    Debugging::Console::LogException(TimeoutException(texts.timeout));
    co_return;
  }
  if (write.IsCanceled()) {
    Call(onFail);
    Debugging::Crashlytics::LogException(std::runtime_error(texts.canceled));
  } else if (write.IsFaulted()) {
    Call(onFail);
    ReportWrapped(texts.faulted, write.Exception());
  } else {
    Call(onDone);
  }
}

// A string comes back without JSON quotes, so "abc" gives abc; other values come back as JSON
// text, so the number 42 gives "42".
std::string ValueText(const nlohmann::json& value) {
  if (value.is_null()) {
    return {};
  }
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool FirebaseDBManager::Inited() {
  return Statics().inited;
}

services::FirebaseDatabase& FirebaseDBManager::DB() {
  return services::FirebaseDatabase::DefaultInstance();
}

void FirebaseDBManager::Initialize(services::DependencyStatus status) {
  // The start-up order stays visible in the log.
  Debugging::Console::Log("FirebaseDBManager. Initialize: " +
                          std::string(services::DependencyStatusName(status)));
  // With the setting off, Inited stays false, and whoever waits for it, such as the push-token
  // routine, keeps waiting.
  if (!QVSettings::InstanceOrDefaults()._useFirebaseRTDB) {
    return;
  }
  Debugging::Console::Log("Setting up FirebaseDBManager");
  Statics().inited = true;
}

void FirebaseDBManager::SetUserPushToken(const std::string& token) {
  // The path below needs the user's id, so this check has to come before User() is dereferenced.
  if (!AuthenticateManager::Authenticated()) {
    return;
  }
  // For the user id "u1" the path is "/FCMTokens/u1/token".
  const std::string path = lang::Format(TOKEN_PATH_TEMPLATE, AuthenticateManager::User()->UserId);
  DB().SetValueAsync(path, token).ContinueWithOnMainThread([](const engine::Task<>& task) {
    if (task.IsCanceled()) {
      Debugging::Crashlytics::LogException(std::runtime_error("SetUserPushToken canceled"));
    } else if (task.IsFaulted()) {
      ReportWrapped("SetUserPushToken faulted", task.Exception());
    } else {
      Debugging::Console::Log("Update user push token processed!");
    }
  });
}

// Returns at once; the outcome reaches the caller through the callbacks alone.
void FirebaseDBManager::SaveProgress(const std::map<std::string, nlohmann::json>& values,
                                     const std::string& path, std::function<void()> onSuccess,
                                     std::function<void()> onFail) {
  TimedWrite(
      DB().UpdateChildrenAsync(path, values),
      {kSaveTimeoutSeconds, "Timeout while SaveProgress", "Progress saving canceled",
       "Progress saving faulted"},
      [onSuccess = std::move(onSuccess)] {
        Debugging::Console::Log("Sync - sata saved");
        Call(onSuccess);
      },
      std::move(onFail));
}

// There is no success callback: a successful push shows up as a log line only.
void FirebaseDBManager::PushString(const std::string& value, const std::string& path,
                                   std::function<void()> onFail) {
  TimedWrite(
      DB().SetValueAsync(path, value),
      {kPushTimeoutSeconds, "Timeout while PushString", "PushString canceled", "PushString faulted"},
      [path] { Debugging::Console::Log(path + " pushed successfully!!!!"); }, std::move(onFail));
}

engine::Task<std::optional<std::string>> FirebaseDBManager::PullString(std::string path) {
  if (!AuthenticateManager::Authenticated()) {
    co_return std::nullopt;
  }
  const engine::Task<services::DataSnapshot> read = DB().GetValueAsync(path);
  const bool inTime = co_await EndsInTime(read, kPullStringTimeoutSeconds);
  if (!inTime) {
    // The caller gets this error instead of a value; a read that ends later is ignored without a
    // log line.
    throw TimeoutException("Timeout while PullString");
  }
  if (read.IsCanceled()) {
    Debugging::Console::Log("String pull cancelled!");
    // The failure is logged first, then passed on to whoever awaits the pull.
    read.ThrowUnlessSucceeded();
  }
  if (read.IsFaulted()) {
    Debugging::Console::Log(lang::Format("String pull error - {0}", Describe(read.Exception())));
    read.ThrowUnlessSucceeded();
  }
  co_return ValueText(read.Result().Value);
}

engine::Task<std::optional<services::DataSnapshot>> FirebaseDBManager::PullDataFromRTDB(std::string path) {
  if (!AuthenticateManager::Authenticated()) {
    co_return std::nullopt;
  }
  const engine::Task<services::DataSnapshot> read = DB().GetValueAsync(path);
  const bool inTime = co_await EndsInTime(read, kPullDataTimeoutSeconds);
  if (!inTime) {
    throw TimeoutException("Timeout while PullDataFromRTDB");
  }
  // A canceled or failed read is not logged here; its error comes out of Result().
  co_return read.Result();
}
