// Runs one step of start-up so that a throwing step is reported and the sequence goes on with defaults.
#include "core/LoadingStep.h"

#include <exception>
#include <stdexcept>

#include "core/Console.h"
#include "core/Crashlytics.h"

namespace {

void Report(std::string_view name, std::exception_ptr error) {
  Debugging::Console::LogError(std::string(name) + " failed; loading goes on without it");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debugging::Crashlytics::LogException(e);
  } catch (...) {
    Debugging::Crashlytics::LogException(
        std::runtime_error(std::string(name) + " threw a non-standard exception"));
  }
}

}  // namespace

namespace LoadingStep {

void Try(std::string_view name, const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    Report(name, std::current_exception());
  }
}

engine::Routine TryRoutine(std::string name, std::function<engine::Routine()> step) {
  std::exception_ptr error;
  try {
    co_await step();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    Report(name, error);
  }
}

}  // namespace LoadingStep
