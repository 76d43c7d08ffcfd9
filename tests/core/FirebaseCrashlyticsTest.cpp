// Tests of the crash-report bootstrap object, on which deferred non-fatal reports wait.
#include "core/FirebaseCrashlytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Crashlytics.h"
#include "core/FirebaseManagersParent.h"
#include "core/Logger.h"
#include "core/PreloadSystem.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"

namespace {

// Checks when crash reports reach the service layer by counting its RecordException calls after a
// number of stepped frames. Reports made through FirebaseCrashlytics are deferred: they need the
// bootstrap object, a successful dependency check and an enabled reporter. Debugging::Crashlytics
// records at once and needs none of these. The counts are absolute, so a test has to start with an
// empty call log.
std::size_t Reports() {
  return services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException").size();
}

class FirebaseCrashlyticsTest : public ::testing::Test {
 protected:
  // Not run by the fixture itself, so a test can script the check's outcome first or leave the
  // bootstrap object out. The empty list means that no extra parts are added.
  void StartServices() {
    FirebaseCrashlytics::CreateBootstrapObject();
    PreloadSystem::InitializeFirebaseManagersSet({});
  }
  engine::Scenario scenario_;
};

TEST_F(FirebaseCrashlyticsTest, ADeferredReportMadeBeforeTheCheckGoesOutOnceItSucceeds) {
  StartServices();
  FirebaseCrashlytics::LogExceptionAsync(std::runtime_error("early failure"));
  // Plain text ends up as a RecordException call too, behind the exception queued before it.
  FirebaseCrashlytics::LogAsync("early text");
  EXPECT_EQ(Reports(), 0u);

  scenario_.Step(5);

  auto reports = services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*reports[0].Argument("message")), "early failure");
  EXPECT_EQ(std::get<std::string>(*reports[1].Argument("message")), "early text");
}

TEST_F(FirebaseCrashlyticsTest, WithAFailedCheckADeferredReportNeverGoesOut) {
  services::FirebaseApp::ScriptDependencyCheck({.status = services::DependencyStatus::UnavailableOther});
  StartServices();
  FirebaseCrashlytics::LogAsync("never sent");
  scenario_.Step(120);
  EXPECT_EQ(Reports(), 0u);
}

TEST_F(FirebaseCrashlyticsTest, ADisabledReporterHoldsReportsUntilItIsEnabledAgain) {
  StartServices();
  // Lets the check succeed first, so that the disabled flag is the one thing left that can hold
  // the report back.
  scenario_.Step(3);
  FirebaseCrashlytics::SetEnabled(false);
  FirebaseCrashlytics::LogAsync("held");
  scenario_.Step(3);
  EXPECT_EQ(Reports(), 0u);
  FirebaseCrashlytics::SetEnabled(true);
  scenario_.Step();
  EXPECT_EQ(Reports(), 1u);
}

TEST_F(FirebaseCrashlyticsTest, WithoutTheBootstrapObjectTheTextOnlyReachesTheLog) {
  // StartServices is left out on purpose: with no object to queue on, the text falls back to the
  // log and later frames send nothing.
  engine::LogCapture capture;
  FirebaseCrashlytics::LogAsync("lost report");
  scenario_.Step(3);
  EXPECT_TRUE(capture.Contains("FirebaseCrashlytics object is missing"));
  EXPECT_TRUE(capture.Contains("lost report"));
  EXPECT_EQ(Reports(), 0u);
}

TEST_F(FirebaseCrashlyticsTest, AnImmediateReportGoesOutAtOnceWithoutWaitingForTheCheck) {
  Debugging::Crashlytics::LogException(std::invalid_argument("bad value"));
  EXPECT_EQ(Reports(), 1u);
}

TEST(LoggerTest, CallsProduceNoOutputAtAll) {
  engine::Scenario scenario;
  engine::LogCapture capture;
  Logger::D("debug");
  Logger::E(std::runtime_error("error"));
  Logger::W("warning");
  Logger::Write("text");
  Logger::WriteLine();
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_TRUE(services::ServiceCallLog::Instance().Calls().empty());
}

}  // namespace
