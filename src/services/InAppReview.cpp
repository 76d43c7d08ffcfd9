// The review stand-in: scripted or failing answers, every call recorded.
#include "services/InAppReview.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

constexpr std::string_view kService = "in_app_review";
constexpr const char* kOffline = "PlayStoreNotFound";

struct Script {
  std::vector<InAppReview::Answer> answers;
  std::size_t next = 0;

  InAppReview::Answer Next() {
    if (answers.empty()) {
      InAppReview::Answer offline;
      offline.error = kOffline;
      offline.withInfo = false;
      return offline;
    }
    InAppReview::Answer answer = answers[std::min(next, answers.size() - 1)];
    ++next;
    return answer;
  }
};

struct ReviewState {
  Script requests;
  Script launches;
  int prepared = 0;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};
};

ReviewState& State() {
  return engine::Process::Current().State<ReviewState>();
}

}  // namespace

PlayReviewInfo ReviewFlowRequest::GetResult() const {
  if (!Info) {
    throw std::runtime_error("The review request brought no review information (" + Error + ")");
  }
  return *Info;
}

engine::Task<ReviewFlowRequest> InAppReview::RequestReviewFlow() {
  ReviewState& state = State();
  ServiceCallLog::Instance().Record(kService, "RequestReviewFlow");
  const Answer answer = state.requests.Next();
  engine::TaskCompletionSource<ReviewFlowRequest> source;
  state.answers.AddAfterSeconds(
      [source, answer]() mutable {
        ReviewFlowRequest request;
        request.Error = answer.error;
        if (answer.error == kNoError && answer.withInfo) {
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
  Answer answer = state.launches.Next();
  if (!info) {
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
  State().requests = {std::move(answers), 0};
}

void InAppReview::ScriptLaunches(std::vector<Answer> answers) {
  State().launches = {std::move(answers), 0};
}

}  // namespace services
