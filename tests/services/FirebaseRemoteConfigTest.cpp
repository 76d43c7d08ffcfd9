// Tests of the stand-in for the Firebase Remote Config client.
#include "services/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

using Outcome = FirebaseRemoteConfig::FetchOutcome;

// Builds one scripted fetch from its outcome and values. The other fields keep their defaults, and
// a test that needs one, such as throttleSeconds, sets it on the returned step.
FirebaseRemoteConfig::FetchStep Step(Outcome outcome, std::map<std::string, std::string> values = {}) {
  FirebaseRemoteConfig::FetchStep step;
  step.outcome = outcome;
  step.values = std::move(values);
  return step;
}

// Gives each test a folder of its own as the user directory, where the local mode looks for
// remote_config.json, and a scenario whose frames bring the fetch answers.
class FirebaseRemoteConfigTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the folder already has its path here.
  FirebaseRemoteConfigTest() { engine::Paths::SetUserDir(folder_.Path()); }
  // This body runs before the members are destroyed, so the user directory is reset while the
  // folder still exists and never points to a folder that is gone.
  ~FirebaseRemoteConfigTest() override { engine::Paths::SetUserDir({}); }

  // Fetches, steps until the answer and activates; the fetch task.
  engine::Task<> FetchAndActivate() {
    engine::Task<> fetch = FirebaseRemoteConfig::FetchAsync(0);
    scenario_.Step(2);
    // Activation follows whatever the outcome was, so after a failed fetch the helper also shows
    // that activating brings no new values.
    FirebaseRemoteConfig::ActivateAsync();
    return fetch;
  }

  // Declared before the scenario and therefore destroyed after it, so the folder outlives
  // everything the scenario runs.
  engine::testing::TestFolder folder_;
  engine::Scenario scenario_;
};

TEST_F(FirebaseRemoteConfigTest, DefaultsReadAsTheirTextFormsAndThroughEveryView) {
  // The defaults have four types, but each is kept as a text that the views read back: the number
  // -42 becomes "-42" and gives -42 again. They can be read at once, without a fetch, an
  // activation or a step.
  FirebaseRemoteConfig::SetDefaultsAsync({{"flag", true},
                                          {"off", false},
                                          {"count", std::int32_t{-42}},
                                          {"big", std::int64_t{1800000000000}},
                                          {"ratio", std::string("0.0005")},
                                          {"name", std::string("lm3")}});

  EXPECT_EQ(FirebaseRemoteConfig::GetValue("flag").StringValue(), "true");
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("off").StringValue(), "false");
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("count").StringValue(), "-42");
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("count").LongValue(), -42);
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("big").LongValue(), 1800000000000);
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("ratio").DoubleValue(), 0.0005);
  EXPECT_TRUE(FirebaseRemoteConfig::GetValue("flag").BooleanValue());
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("name").Source(), ValueSource::DefaultValue);
  // An unknown key is no error. It reads as an empty text, and only the source StaticValue tells
  // it from a default that is itself empty.
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("absent").Source(), ValueSource::StaticValue);
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("absent").StringValue(), "");
  // The keys come back in alphabetical order, not in the order they were set, and "absent" was not
  // added by reading it.
  EXPECT_EQ(FirebaseRemoteConfig::Keys(),
            (std::vector<std::string>{"big", "count", "flag", "name", "off", "ratio"}));
  EXPECT_EQ(
      std::get<int64_t>(
          *ServiceCallLog::Instance().CallsOf("remote_config", "SetDefaultsAsync")[0].Argument("count")),
      6);
}

TEST_F(FirebaseRemoteConfigTest, TextsThatAreNoBooleanOrNumberReadAsFalseAndZero) {
  struct Case {
    std::string text;
    bool boolean;
    std::int64_t whole;
    double real;
  };
  // Words for true count in any letter case but are no numbers, so only "1" is both. "12.5" is no
  // whole number and reads as 0, not as 12. Twenty nines exceed the largest 64-bit integer, about
  // 9.2e18, so the whole number is 0 and not the nearest limit, while the real number rounds to
  // 1e20.
  for (const Case& c : std::vector<Case>{{"1", true, 1, 1},
                                         {"TRUE", true, 0, 0},
                                         {"Yes", true, 0, 0},
                                         {"on", true, 0, 0},
                                         {"0", false, 0, 0},
                                         {"maybe", false, 0, 0},
                                         {"", false, 0, 0},
                                         {"12.5", false, 0, 12.5},
                                         {"99999999999999999999", false, 0, 1e20}}) {
    // Each round sets the same key again, so the new default has to take the place of the former
    // one.
    FirebaseRemoteConfig::SetDefaultsAsync({{"k", c.text}});
    const ConfigValue value = FirebaseRemoteConfig::GetValue("k");
    EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
    EXPECT_EQ(value.LongValue(), c.whole) << c.text;
    EXPECT_EQ(value.DoubleValue(), c.real) << c.text;
  }
}

TEST_F(FirebaseRemoteConfigTest, TheLocalModeSucceedsOnTheNextFrameWithTheFileValuesActiveAfterActivation) {
  // The file mixes the kinds of JSON value: text, numbers and a boolean, which can become config
  // texts, and a list, which cannot.
  folder_.Write("remote_config.json",
                R"({"name":"lm1","count":7,"ratio":0.25,"flag":false,"list":[1],"none":null})");
  FirebaseRemoteConfig::UseLocal();
  // The key "list" gets a default so that the rejected file value can be noticed: had the list
  // been taken, "kept" would be gone.
  FirebaseRemoteConfig::SetDefaultsAsync({{"name", std::string("lm3")}, {"list", std::string("kept")}});
  // Capturing starts before the fetch, so the warning is caught whether it comes with the fetch or
  // with the activation.
  engine::LogCapture capture;

  engine::Task<> fetch = FirebaseRemoteConfig::FetchAsync(0);
  EXPECT_FALSE(fetch.IsCompleted());
  scenario_.Step();
  ASSERT_TRUE(fetch.IsCompletedSuccessfully());
  EXPECT_EQ(FirebaseRemoteConfig::Info().LastFetchStatus, LastFetchStatus::Success);
  // The times can be compared exactly because no step lies between the answer and this line, so
  // the engine's clock still shows the same time.
  EXPECT_EQ(FirebaseRemoteConfig::Info().FetchTime, engine::Time::UtcNow());
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("name").StringValue(), "lm3")
      << "fetched values wait for activation";

  engine::Task<bool> activated = FirebaseRemoteConfig::ActivateAsync();
  // The result tells whether fetched values became active: true here, and false for the second
  // call below, which has nothing waiting.
  EXPECT_TRUE(activated.Result());
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("name").StringValue(), "lm1");
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("name").Source(), ValueSource::RemoteValue);
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("count").StringValue(), "7");
  // Numbers and booleans from the file read as their text forms: 0.25 becomes "0.25" and false
  // becomes "false".
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("ratio").StringValue(), "0.25");
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("flag").StringValue(), "false");
  // The list was skipped with a warning, so the default shows through. One unusable value does not
  // stop the others in the file.
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("list").StringValue(), "kept");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"list\""));
  EXPECT_FALSE(FirebaseRemoteConfig::ActivateAsync().Result()) << "nothing new was fetched";
}

TEST_F(FirebaseRemoteConfigTest, TheLocalModeWithoutAFileOrWithABrokenOneBringsNoRemoteValues) {
  FirebaseRemoteConfig::UseLocal();
  FirebaseRemoteConfig::SetDefaultsAsync({{"name", std::string("lm3")}});
  {
    // The inner scope ends this capture before the broken file is tried, so the lines of the two
    // halves cannot mix.
    engine::LogCapture capture;
    EXPECT_TRUE(FetchAndActivate().IsCompletedSuccessfully());
    EXPECT_TRUE(capture.Lines().empty()) << "a missing file is the normal case";
  }
  // The text breaks off after the comma and is no valid JSON. The fetch still succeeds, but with a
  // warning and no values, so not even the readable "lm1" is taken and the name stays at its
  // default.
  folder_.Write("remote_config.json", R"({"name": "lm1",)");
  engine::LogCapture capture;
  EXPECT_TRUE(FetchAndActivate().IsCompletedSuccessfully());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "remote_config.json"));
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("name").StringValue(), "lm3");
}

// Shows that the end of the task and the fetch status are two separate answers. After Error,
// Throttled and Pending the task runs to completion, so a caller that looks only at the task would
// take these for successes and has to read Info as well.
TEST_F(FirebaseRemoteConfigTest, EachOutcomeLeavesItsStatusReasonAndTaskEnd) {
  struct Case {
    Outcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    engine::TaskStatus task;
  };
  // Canceled and Faulted both leave the status Failure, but only Faulted gives Error as the
  // reason; a canceled fetch leaves Invalid, as a pending one does.
  for (const Case& c : std::vector<Case>{
           {Outcome::Error, LastFetchStatus::Failure, FetchFailureReason::Error,
            engine::TaskStatus::RanToCompletion},
           {Outcome::Throttled, LastFetchStatus::Failure, FetchFailureReason::Throttled,
            engine::TaskStatus::RanToCompletion},
           {Outcome::Pending, LastFetchStatus::Pending, FetchFailureReason::Invalid,
            engine::TaskStatus::RanToCompletion},
           {Outcome::Canceled, LastFetchStatus::Failure, FetchFailureReason::Invalid,
            engine::TaskStatus::Canceled},
           {Outcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error,
            engine::TaskStatus::Faulted},
       }) {
    // Each case has a scenario of its own, and it is this one that is stepped, not the one of the
    // fixture.
    engine::Scenario run;
    FirebaseRemoteConfig::Script({Step(c.outcome)});
    engine::Task<> fetch = FirebaseRemoteConfig::FetchAsync(0);
    run.Step();
    EXPECT_EQ(fetch.Status(), c.task) << static_cast<int>(c.outcome);
    EXPECT_EQ(FirebaseRemoteConfig::Info().LastFetchStatus, c.status) << static_cast<int>(c.outcome);
    EXPECT_EQ(FirebaseRemoteConfig::Info().LastFetchFailureReason, c.reason) << static_cast<int>(c.outcome);
    // None of the five outcomes is a success, so the fetch time stays at the Unix epoch. A
    // successful fetch sets it to the current time.
    EXPECT_EQ(FirebaseRemoteConfig::Info().FetchTime, lang::DateTime::FromUnixSeconds(0));
  }
}

TEST_F(FirebaseRemoteConfigTest, AThrottledFetchSaysUntilWhen) {
  FirebaseRemoteConfig::FetchStep throttled = Step(Outcome::Throttled);
  // The wait is set apart from the outcome, since the helper fills in only outcome and values.
  throttled.throttleSeconds = 90;
  FirebaseRemoteConfig::Script({throttled});
  FirebaseRemoteConfig::FetchAsync(0);
  scenario_.Step();
  // The end is counted from the engine's time at the answer. No step follows, so adding 90 seconds
  // to the present time gives the same moment.
  EXPECT_EQ(FirebaseRemoteConfig::Info().ThrottledEndTime,
            engine::Time::UtcNow() + lang::TimeSpan::FromSeconds(90));
}

TEST_F(FirebaseRemoteConfigTest, AScriptIsPlayedInOrderAndItsLastStepRepeats) {
  FirebaseRemoteConfig::Script({Step(Outcome::Error), Step(Outcome::Success, {{"name", "lm2"}})});
  std::vector<LastFetchStatus> statuses;
  // Three fetches play two steps: Error, then Success, then Success again, because the last step
  // repeats.
  for (int i = 0; i < 3; ++i) {
    FetchAndActivate();
    statuses.push_back(FirebaseRemoteConfig::Info().LastFetchStatus);
  }
  EXPECT_EQ(statuses, (std::vector<LastFetchStatus>{LastFetchStatus::Failure, LastFetchStatus::Success,
                                                    LastFetchStatus::Success}));
  // The repeated step brings the same values again, so the name is still "lm2" after the third
  // round.
  EXPECT_EQ(FirebaseRemoteConfig::GetValue("name").StringValue(), "lm2");

  std::vector<std::string> results;
  // The log must show the same sequence as Info, with the status written as its name. Results of
  // fetches from other tests must not be in it.
  for (const ServiceCall& call : ServiceCallLog::Instance().CallsOf("remote_config", "FetchResult")) {
    results.push_back(std::get<std::string>(*call.Argument("status")));
  }
  EXPECT_EQ(results, (std::vector<std::string>{"Failure", "Success", "Success"}));
}

// Neither a script nor the local mode is chosen here, so the test also relies on the choice of an
// earlier test not lasting into this one.
TEST_F(FirebaseRemoteConfigTest, TheOfflineDefaultFailsEveryFetch) {
  FetchAndActivate();
  EXPECT_EQ(FirebaseRemoteConfig::Info().LastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(FirebaseRemoteConfig::Info().LastFetchFailureReason, FetchFailureReason::Error);
}

}  // namespace
}  // namespace services
