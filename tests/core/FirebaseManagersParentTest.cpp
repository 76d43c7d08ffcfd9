// Tests: Runs the Firebase dependency check once per process.
#include "core/FirebaseManagersParent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/FirebaseCrashlytics.h"
#include "core/FirebasePart.h"
#include "core/PreloadSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"

namespace {

// Follows the start of the Firebase parts: a managers object runs the dependency check, announces
// success, then initialises its parts in the order they were added. AddComponent creates a part
// without arguments, so the recording parts reach the running test's list through this pointer.
// The fixture sets the pointer and clears it again, which means that a recording part may be
// initialised only while a fixture is alive.
std::vector<std::string>* journal = nullptr;

// The number makes each instance a component type of its own, and it goes into the journal entry,
// so order and repeats can both be read from one list.
template <int N>
class RecordingPart : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus status) override {
    journal->push_back("part" + std::to_string(N) + ":" +
                       std::string(services::DependencyStatusName(status)));
  }
};

class ThrowingPart : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus) override { throw std::runtime_error("part failed"); }
};

// Turns a part type into the adder that PreloadSystem takes; the list of adders fixes the order in
// which parts are added and later initialised.
template <class Part>
PreloadSystem::FirebasePartAdder Add() {
  return [](engine::GameObject& managers) { managers.AddComponent<Part>(); };
}

class FirebaseManagersParentTest : public ::testing::Test {
 protected:
  FirebaseManagersParentTest() { journal = &calls_; }
  // Runs before calls_ and scenario_ are destroyed, so no part may be initialised during that
  // teardown: it would write through a null pointer.
  ~FirebaseManagersParentTest() override { journal = nullptr; }

  void BuildManagers(std::vector<PreloadSystem::FirebasePartAdder> parts) {
    PreloadSystem::InitializeFirebaseManagersSet(parts);
  }

  engine::Scenario scenario_;
  std::vector<std::string> calls_;
};

TEST_F(FirebaseManagersParentTest, AFailedCheckStillInitialisesEveryPartOnceInOrderWithAvailable) {
  // Scripted before the managers are built, because building them is what leads to the check.
  services::FirebaseApp::ScriptDependencyCheck({.status = services::DependencyStatus::UnavailableUpdating});
  BuildManagers({Add<RecordingPart<1>>(), Add<RecordingPart<2>>(), Add<RecordingPart<3>>()});
  engine::LogCapture capture;

  scenario_.Step(5);

  // The parts are told Available although the check failed. The true result is kept in
  // DependencyStatus(), so a part that cares about it can't rely on its argument.
  EXPECT_EQ(calls_, (std::vector<std::string>{"part1:Available", "part2:Available", "part3:Available"}));
  EXPECT_EQ(FirebaseManagersParent::DependencyStatus(), services::DependencyStatus::UnavailableUpdating);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                               "Could not resolve all Firebase dependencies: UnavailableUpdating"));
  EXPECT_FALSE(FirebaseCrashlytics::Ready());
}

TEST_F(FirebaseManagersParentTest, ASuccessfulCheckAnnouncesFirebaseBeforeThePartsStart) {
  BuildManagers({Add<RecordingPart<1>>()});
  // Subscribed before the first step, so the announcement can't pass unheard. It writes to the
  // same list as the parts, which is what proves the order.
  engine::Subscription subscription = FirebaseManagersParent::onFirebaseInitialized().Subscribe(
      [this](FirebaseManagersParent&) { calls_.push_back("initialized"); });
  engine::LogCapture capture;

  scenario_.Step();
  EXPECT_TRUE(calls_.empty()) << "the check answers on a later frame";
  EXPECT_FALSE(FirebaseManagersParent::DependencyStatus());
  scenario_.Step(2);

  EXPECT_EQ(calls_, (std::vector<std::string>{"initialized", "part1:Available"}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "FirebaseManagersParent. Firebase initialized"));
  EXPECT_TRUE(FirebaseCrashlytics::Ready());
  auto checks = services::ServiceCallLog::Instance().CallsOf("firebase", "CheckAndFixDependenciesAsync");
  EXPECT_EQ(checks.size(), 1u);
}

TEST_F(FirebaseManagersParentTest, WithoutSubscribersTheAnnouncementIsOnlyLogged) {
  BuildManagers({});
  engine::LogCapture capture;
  scenario_.Step(3);
  EXPECT_TRUE(capture.Contains("FirebaseManagersParent. onFirebaseInitialized is null"));
}

TEST_F(FirebaseManagersParentTest, APartThatThrowsIsReportedAndThePartsAfterItStillStart) {
  BuildManagers({Add<RecordingPart<1>>(), Add<ThrowingPart>(), Add<RecordingPart<3>>()});
  engine::LogCapture capture;

  scenario_.Step(3);

  // The exception is caught per part: part 3 still starts, and the failure goes both to the log
  // and, exactly once, to the crash reports.
  EXPECT_EQ(calls_, (std::vector<std::string>{"part1:Available", "part3:Available"}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "part failed"));
  auto reports = services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*reports[0].Argument("message")), "part failed");
}

TEST_F(FirebaseManagersParentTest, ACheckThatNeverAnswersLeavesThePartsWaiting) {
  services::FirebaseApp::ScriptDependencyCheck({.never = true});
  BuildManagers({Add<RecordingPart<1>>()});
  // A hundred frames without an answer start nothing, so no fallback begins the parts within that
  // time.
  scenario_.Step(100);
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(FirebaseManagersParent::DependencyStatus());
}

TEST_F(FirebaseManagersParentTest, ALaterParentInitialisesItsPartsAtOnceWithoutASecondCheck) {
  BuildManagers({Add<RecordingPart<1>>()});
  scenario_.Step(3);
  // Drops the first parent's entry, so that what is compared below comes from the second parent
  // alone.
  calls_.clear();

  engine::GameObject& again = engine::GameObject::Create("FirebaseManagers2");
  again.AddComponent<FirebaseManagersParent>();
  // The part is added after its parent but before the frame is stepped, and one step is enough to
  // initialise it. The first parent needed further frames for its check.
  again.AddComponent<RecordingPart<2>>();
  scenario_.Step();

  EXPECT_EQ(calls_, (std::vector<std::string>{"part2:Available"}));
  EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("firebase", "CheckAndFixDependenciesAsync").size(),
            1u);
}

}  // namespace
