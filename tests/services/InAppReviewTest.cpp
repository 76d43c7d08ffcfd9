// Tests of the in-app review stand-in: requests and launches offline and as scripted, and their log.
#include "services/InAppReview.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Builds one scripted answer, by default at once and with the review information. Passing false
// for withInfo gives a success that lacks it.
InAppReview::Answer Answer(std::string error, double seconds = 0, bool withInfo = true) {
  InAppReview::Answer answer;
  answer.error = std::move(error);
  answer.seconds = seconds;
  answer.withInfo = withInfo;
  return answer;
}

TEST(InAppReviewTest, OfflineRequestsFailWithoutInformationAndALaunchWithoutItFails) {
  engine::Scenario scenario;
  const auto request = InAppReview::RequestReviewFlow();
  scenario.Step();
  // The task succeeds even though the request failed. The failure is found in the Error text, and
  // only GetResult turns it into an exception.
  ASSERT_TRUE(request.IsCompletedSuccessfully()) << "errors are named in the request, never thrown";
  EXPECT_EQ(request.Result().Error, "PlayStoreNotFound");
  EXPECT_THROW(request.Result().GetResult(), std::runtime_error);

  // The launch is scripted to succeed, so its failure below can only come from the missing
  // information.
  InAppReview::ScriptLaunches({Answer(InAppReview::kNoError)});
  const auto launch = InAppReview::LaunchReviewFlow(std::nullopt);
  scenario.Step();
  EXPECT_EQ(launch.Result(), "ErrorLaunchingFlow")
      << "even a launch scripted to succeed needs the information";
}

TEST(InAppReviewTest, ScriptedAnswersComeInOrderAtTheirTimeTheLastOneRepeating) {
  engine::Scenario scenario;
  InAppReview::ScriptRequests(
      {Answer(InAppReview::kNoError, 1), Answer("Internal"), Answer(InAppReview::kNoError, 0, false)});
  const auto slow = InAppReview::RequestReviewFlow();
  const auto failed = InAppReview::RequestReviewFlow();
  const auto empty = InAppReview::RequestReviewFlow();
  // The fourth call gets the third answer again, a success without information. The first call's
  // answer takes a second and arrives after all the others.
  const auto repeated = InAppReview::RequestReviewFlow();
  scenario.Step();
  EXPECT_FALSE(slow.IsCompleted());
  EXPECT_EQ(failed.Result().Error, "Internal");
  EXPECT_FALSE(failed.Result().Info.has_value());
  EXPECT_EQ(empty.Result().Error, InAppReview::kNoError);
  EXPECT_THROW(empty.Result().GetResult(), std::runtime_error) << "a success may still bring no information";
  EXPECT_FALSE(repeated.Result().Info.has_value());
  scenario.RunFor(1);
  ASSERT_TRUE(slow.IsCompleted());
  // GetResult returns the information only if the request had no error and brought some. A launch
  // needs this value.
  const PlayReviewInfo info = slow.Result().GetResult();

  // Half a second is longer than one step, so the launch is still open after the first step and
  // ends within the time run below.
  InAppReview::ScriptLaunches({Answer("UserCanceled", 0.5)});
  const auto launch = InAppReview::LaunchReviewFlow(info);
  scenario.Step();
  EXPECT_FALSE(launch.IsCompleted());
  scenario.RunFor(0.5);
  EXPECT_EQ(launch.Result(), "UserCanceled");

  std::vector<std::string> seen;
  for (const ServiceCall& call : ServiceCallLog::Instance().CallsOf("in_app_review")) {
    const CallValue* error = call.Argument("error");
    seen.push_back(call.operation + (error != nullptr ? " " + std::get<std::string>(*error) : ""));
  }
  // Four requests and one launch, each with one entry for the call and one for its result, make
  // ten.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.back(), "LaunchReviewFlowResult UserCanceled");
  // Entries 0 to 3 are the four calls. The first result is that of the second request, because the
  // slow first one ends a second later.
  EXPECT_EQ(seen[4], "RequestReviewFlowResult Internal") << "the answers are logged as they arrive";
}

}  // namespace
}  // namespace services
