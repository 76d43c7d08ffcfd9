// The review stand-in: scripted or failing answers, every call recorded.
#include "services/InAppReview.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Process.h"
#include "services/ScriptedTasks.h"

namespace services {
namespace {

// Answers review requests and launches after a scripted delay, with the outcome as an error text
// in the task's result, so the tasks here complete even when the operation fails. Both operations
// take their next answer at the call and queue a closure that records the result and then
// completes the task. A request that succeeds yields the review information a later launch
// expects. Without a script, both answer as if the store were not found.
constexpr std::string_view kService = "in_app_review";
constexpr const char* kOffline = "PlayStoreNotFound";

struct ReviewState {
  AnswerScripts<InAppReview::Answer> scripts;
  // Counts the review informations handed out, to give each its own number.
  int prepared = 0;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};

  InAppReview::Answer NextAnswer(std::string_view operation) {
    // A scripted answer wins; the offline one below is used only when the operation has no script.
    if (std::optional<InAppReview::Answer> answer = scripts.Next(operation)) {
      return *answer;
    }
    InAppReview::Answer offline;
    offline.error = kOffline;
    offline.withInfo = false;
    return offline;
  }
};

ReviewState& State() {
  return engine::Process::Current().State<ReviewState>();
}

}  // namespace

PlayReviewInfo ReviewFlowRequest::GetResult() const {
  // Depends on the information alone, so it also throws for a request that ended without an error
  // but brought none.
  if (!Info) {
    throw std::runtime_error("The review request brought no review information (" + Error + ")");
  }
  return *Info;
}

engine::Task<ReviewFlowRequest> InAppReview::RequestReviewFlow() {
  ReviewState& state = State();
  ServiceCallLog::Instance().Record(kService, "RequestReviewFlow");
  const Answer answer = state.NextAnswer("RequestReviewFlow");
  engine::TaskCompletionSource<ReviewFlowRequest> source;
  // The closure keeps its own copies of the source and the answer, because it runs after this
  // method has returned.
  state.answers.AddAfterSeconds(
      [source, answer]() mutable {
        ReviewFlowRequest request;
        request.Error = answer.error;
        // Both conditions are needed: an answer without an error but with `withInfo` false lets a
        // test produce a request that succeeds empty-handed.
        if (answer.error == kNoError && answer.withInfo) {
          // The counter rises first, so the first information is "review-1", and failed requests
          // use up no number.
          request.Info = PlayReviewInfo{"review-" + std::to_string(++State().prepared)};
        }
        ServiceCallLog::Instance().Record(kService, "RequestReviewFlowResult", {{"error", request.Error}});
        source.TrySetResult(std::move(request));
      },
      answer.seconds);
  return source.GetTask();
}

engine::Task<std::string> InAppReview::LaunchReviewFlow(const std::optional<PlayReviewInfo>& info) {
  ReviewState& state = State();
  ServiceCallLog::Instance().Record(kService, "LaunchReviewFlow", {{"prepared", info.has_value()}});
  // The answer is taken even when there is no information, so such a launch still uses up a
  // scripted step and keeps its delay.
  Answer answer = state.NextAnswer("LaunchReviewFlow");
  if (!info) {
    // Launching without information fails whatever the script says; this replaces the scripted
    // error.
    answer.error = "ErrorLaunchingFlow";
  }
  engine::TaskCompletionSource<std::string> source;
  state.answers.AddAfterSeconds(
      [source, error = answer.error]() mutable {
        ServiceCallLog::Instance().Record(kService, "LaunchReviewFlowResult", {{"error", error}});
        source.TrySetResult(error);
      },
      answer.seconds);
  return source.GetTask();
}

void InAppReview::ScriptRequests(std::vector<Answer> answers) {
  // The name must match the one RequestReviewFlow passes to NextAnswer, or the script would not be
  // found.
  State().scripts.Set("RequestReviewFlow", std::move(answers));
}

void InAppReview::ScriptLaunches(std::vector<Answer> answers) {
  // Launches have a script of their own, so requests made in between do not use up its answers.
  State().scripts.Set("LaunchReviewFlow", std::move(answers));
}

}  // namespace services
