// What the stand-ins' task operations share: the scripted answers of each operation, and the task that
// records its call and ends as its answer says when the answer is due.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "services/DelayedAnswers.h"
#include "services/FirebaseErrors.h"
#include "services/ServiceCallLog.h"

namespace services {

// Per operation, answers used in order with the last one repeating.
template <class Answer>
class AnswerScripts {
 public:
  void Set(std::string_view operation, std::vector<Answer> answers) {
    scripts_[std::string(operation)] = {std::move(answers), 0};
  }
  // The operation's next answer; none while it has no script.
  std::optional<Answer> Next(std::string_view operation) {
    auto it = scripts_.find(operation);
    if (it == scripts_.end() || it->second.answers.empty()) {
      return std::nullopt;
    }
    Script& script = it->second;
    return script.answers[std::min(script.next++, script.answers.size() - 1)];
  }

 private:
  struct Script {
    std::vector<Answer> answers;
    std::size_t next = 0;
  };
  std::map<std::string, Script, std::less<>> scripts_;
};

// How one call ends, `seconds` of real time after it (the next frame for 0).
struct ScriptedEnd {
  ScriptedOutcome outcome = ScriptedOutcome::Succeeded;
  double seconds = 0;
  std::exception_ptr failure;  // of a fault
};

// Records the call, and when its end is due records "<operation>Result" with the outcome and ends the task:
// cancelled, faulted with the end's failure, or with what `succeed` gives (its exception faults the task).
template <class T>
engine::Task<T> RunScripted(DelayedAnswers<std::function<void()>>& queue, std::string_view service,
                            std::string_view operation, std::vector<CallArgument> arguments, ScriptedEnd end,
                            std::function<T()> succeed) {
  ServiceCallLog::Instance().Record(service, operation, std::move(arguments));
  engine::TaskCompletionSource<T> source;
  const double seconds = end.seconds;
  queue.AddAfterSeconds(
      [source, end = std::move(end), succeed = std::move(succeed), service = std::string(service),
       name = std::string(operation) + "Result"]() mutable {
        ServiceCallLog::Instance().Record(service, name, {{"outcome", static_cast<int64_t>(end.outcome)}});
        switch (end.outcome) {
          case ScriptedOutcome::Canceled:
            source.TrySetCanceled();
            return;
          case ScriptedOutcome::Faulted:
            source.TrySetException(end.failure);
            return;
          case ScriptedOutcome::Succeeded:
            break;
        }
        try {
          if constexpr (std::is_void_v<T>) {
            succeed();
            source.TrySetResult();
          } else {
            source.TrySetResult(succeed());
          }
        } catch (...) {
          source.TrySetException(std::current_exception());
        }
      },
      seconds);
  return source.GetTask();
}

}  // namespace services
