// The pre-bidding stand-in's requests and scripted answers.
#include "services/AmazonAds.h"

#include <algorithm>
#include <utility>

#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Takes an ad request from creation to its answer. LoadAd picks the outcome from the script at
// once and leaves a closure among the pending answers; when the delay is over, the closure calls
// one of the two handlers with a bid or an error. Script position, request count and pending
// answers are shared through the state of the current process run. The setup calls are recorded,
// but a request loads whether or not Initialize came first.
constexpr std::string_view kService = "amazon_ads";

struct AmazonState {
  bool initialized = false;
  std::vector<AmazonAds::Answer> answers;
  // Index of the answer for the next LoadAd; it runs on past the end of the list and is clamped
  // where it is read.
  std::size_t next = 0;
  int requests = 0;
  DelayedAnswers<std::function<void()>> pending{[](std::function<void()>& answer) { answer(); }};
};

AmazonState& State() {
  return engine::Process::Current().State<AmazonState>();
}

std::string_view KindName(AmazonAds::RequestKind kind) {
  switch (kind) {
    case AmazonAds::RequestKind::Interstitial:
      return "interstitial";
    case AmazonAds::RequestKind::Video:
      return "video";
    case AmazonAds::RequestKind::Banner:
      return "banner";
  }
  return "other";
}

}  // namespace

// Numbers start at 1 and are taken at creation, so a request that is not loaded uses one up too.
AmazonAds::AdRequest::AdRequest(RequestKind kind, int width, int height, std::string slotId)
    : kind_(kind), width_(width), height_(height), slotId_(std::move(slotId)), number_(++State().requests) {}

void AmazonAds::AdRequest::SetNetworkInfo(std::string_view network) {
  ServiceCallLog::Instance().Record(kService, "SetNetworkInfo",
                                    {{"request", int64_t{number_}}, {"network", std::string(network)}});
}

void AmazonAds::AdRequest::LoadAd() {
  AmazonState& state = State();
  ServiceCallLog::Instance().Record(kService, "LoadAd",
                                    {{"request", int64_t{number_}},
                                     {"kind", std::string(KindName(kind_))},
                                     {"slot", slotId_},
                                     {"width", int64_t{width_}},
                                     {"height", int64_t{height_}}});
  Answer answer;
  if (!state.answers.empty()) {
    // With two scripted answers, next gives 0, 1, 2 and the index is 0, 1, 1. On an empty list
    // size() - 1 would wrap round, hence the check; the default Answer, a bid after 0.5 s, then
    // stands.
    answer = state.answers[std::min(state.next++, state.answers.size() - 1)];
  }
  // The request may be gone by the time the answer is due: the answer holds it only weakly.
  state.pending.AddAfterSeconds(
      [weak = weak_from_this(), answer, number = number_] {
        const std::shared_ptr<AdRequest> request = weak.lock();
        if (!request || request->disposed_) {
          return;
        }
        if (answer.success) {
          ServiceCallLog::Instance().Record(kService, "OnSuccess", {{"request", int64_t{number}}});
          // Held here: a handler may dispose the request, which drops the handlers.
          if (const auto handler = request->OnSuccess) {
            handler(AmazonAdResponse{"bid-" + std::to_string(number)});
          }
        } else {
          ServiceCallLog::Instance().Record(kService, "OnFailure", {{"request", int64_t{number}}});
          if (const auto handler = request->OnFailure) {
            handler(AmazonAdError{1, "No bid"});
          }
        }
      },
      answer.delay);
}

void AmazonAds::AdRequest::Dispose() {
  ServiceCallLog::Instance().Record(kService, "Dispose", {{"request", int64_t{number_}}});
  // An answer already pending stays in the queue and finds this flag when it is due.
  disposed_ = true;
  OnSuccess = nullptr;
  OnFailure = nullptr;
}

void AmazonAds::Initialize(std::string_view appId) {
  ServiceCallLog::Instance().Record(kService, "Initialize", {{"appId", std::string(appId)}});
  State().initialized = true;
}

bool AmazonAds::IsInitialized() {
  return State().initialized;
}

void AmazonAds::SetTestMode(bool testMode) {
  ServiceCallLog::Instance().Record(kService, "SetTestMode", {{"testMode", testMode}});
}

void AmazonAds::EnableLogging(bool logging) {
  ServiceCallLog::Instance().Record(kService, "EnableLogging", {{"logging", logging}});
}

std::shared_ptr<AmazonAds::AdRequest> AmazonAds::CreateRequest(RequestKind kind, int width, int height,
                                                               std::string slotId) {
  // The request has to be owned by a shared_ptr: otherwise weak_from_this in LoadAd is empty and
  // the answer is dropped.
  return std::make_shared<AdRequest>(kind, width, height, std::move(slotId));
}

void AmazonAds::ScriptAnswers(std::vector<Answer> answers) {
  AmazonState& state = State();
  state.answers = std::move(answers);
  // Requests already loaded keep the answer they copied, and request numbers run on.
  state.next = 0;
}

}  // namespace services
