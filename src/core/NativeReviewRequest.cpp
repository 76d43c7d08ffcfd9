// The review routines and the prepared flow of this run.
#include "core/NativeReviewRequest.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/Console.h"
#include "core/FirebaseCrashlytics.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "services/InAppReview.h"

namespace {

// Runs the store review in two phases joined by one value in the run's state: Prepare fetches the
// flow's information, and RequestReview launches with it and clears it. RequestReviewSimple chains
// the two with a delay. Errors returned by the service are logged and end the phase, so the caller
// is not told of them.
struct ReviewStatics {
  std::optional<services::PlayReviewInfo> _playReviewInfo;
};

ReviewStatics& Statics() {
  return engine::Process::Current().State<ReviewStatics>();
}

}  // namespace

bool NativeReviewRequest::HasNativeRateDialog() {
  return true;
}

float NativeReviewRequest::GetFloatiOSVersion() {
  return -1.0F;
}

engine::Routine NativeReviewRequest::Prepare() {
  const engine::Task<services::ReviewFlowRequest> request = services::InAppReview::RequestReviewFlow();
  const services::ReviewFlowRequest result = co_await request;
  if (result.Error != services::InAppReview::kNoError) {
    FirebaseCrashlytics::LogAsync("Rate preparing request failed: " + result.Error);
    co_return;
  }
  // An exception from GetResult is reported here and goes no further, so RequestReviewSimple still
  // goes on to the launch.
  try {
    Statics()._playReviewInfo = result.GetResult();
  } catch (const std::exception& e) {
    FirebaseCrashlytics::LogExceptionAsync(
        std::runtime_error(std::string("Rate preparing request failed: ") + e.what()));
  }
  co_await engine::NextFrame();
}

engine::Routine NativeReviewRequest::RequestReview() {
  Debugging::Console::Log("Request native review");
  // The information is passed as an optional, which is empty when no preparation has succeeded.
  const engine::Task<std::string> launch = services::InAppReview::LaunchReviewFlow(Statics()._playReviewInfo);
  const std::string error = co_await launch;
  // Cleared before the error is checked, so a failed launch uses up the information too.
  Statics()._playReviewInfo.reset();
  if (error != services::InAppReview::kNoError) {
    FirebaseCrashlytics::LogAsync("Rate request failed: " + error);
    co_return;
  }
  co_await engine::NextFrame();
}

engine::Routine NativeReviewRequest::RequestReviewSimple(float delayTime) {
  const double start = engine::Time::GameTimeAsDouble();
  co_await Prepare();
  // The time spent preparing counts towards the delay: with a delay of 2 and a preparation of 0.5
  // the wait is 1.5; with a preparation of 3 it is 0.
  const double wait = std::max(0.0, start + delayTime - engine::Time::GameTimeAsDouble());
  if (wait > 0) {
    co_await engine::WaitForSeconds(wait);
  }
  co_await RequestReview();
}
