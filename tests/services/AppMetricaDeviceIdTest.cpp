// Tests of the AppMetrica stand-in's device id: one per user folder, kept apart from the settings, and the
// scripted answers of tests.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/PathsTestFolder.h"
#include "engine/Process.h"
#include "engine/Scenario.h"
#include "services/AppMetrica.h"
#include "services/ServiceCallLog.h"

namespace {

using services::AppMetrica;

// The callback writes to a local by reference and the result is returned at once, so the answer
// must arrive within the request itself. If none comes, both fields still read "unanswered".
AppMetrica::DeviceIdAnswer Ask() {
  AppMetrica::DeviceIdAnswer got{"unanswered", "unanswered"};
  AppMetrica::RequestAppMetricaDeviceID([&got](const AppMetrica::DeviceIdAnswer& answer) { got = answer; });
  return got;
}

// Each test gets its own folder for the id. The destructor body runs before the members are
// destroyed, so the id is detached from the folder while the folder object still exists.
class AppMetricaDeviceIdTest : public ::testing::Test {
 protected:
  AppMetricaDeviceIdTest() { AppMetrica::KeepDeviceIdIn(folder_.Path()); }
  ~AppMetricaDeviceIdTest() override { AppMetrica::KeepDeviceIdIn({}); }
  engine::testing::TestFolder folder_;
  engine::Scenario scenario_;
  engine::LogCapture log_;
};

TEST_F(AppMetricaDeviceIdTest, TheFolderKeepsOneIdAcrossRunsInItsOwnFile) {
  const AppMetrica::DeviceIdAnswer first = Ask();
  EXPECT_EQ(first.id.size(), 32u);
  EXPECT_TRUE(first.error.empty());
  // The reset stands for a new run. The id then has to come from the file, and the log count of 1
  // below covers the second request alone.
  engine::Process::Reset();
  EXPECT_EQ(Ask().id, first.id);
  std::ifstream file(folder_.Path() / AppMetrica::DeviceIdFileName);
  std::string stored;
  std::getline(file, stored);
  EXPECT_EQ(stored, first.id);
  EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("appmetrica", "RequestAppMetricaDeviceID").size(),
            1u);
}

TEST_F(AppMetricaDeviceIdTest, AFileWithoutAnIdGetsANewOne) {
  // The nine characters written are no 32-character id, so a new one is expected together with a
  // warning.
  folder_.Write(std::string(AppMetrica::DeviceIdFileName), "not an id\n");
  EXPECT_EQ(Ask().id.size(), 32u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "holds no id"));
}

TEST_F(AppMetricaDeviceIdTest, TestsScriptAnIdAnEmptyOneOrAFailure) {
  for (const AppMetrica::DeviceIdAnswer& scripted :
       {AppMetrica::DeviceIdAnswer{"abc", ""}, AppMetrica::DeviceIdAnswer{"", ""},
        AppMetrica::DeviceIdAnswer{"", "offline"}}) {
    // The answer is captured by value, so the script keeps its own copy after the loop's list is
    // gone.
    AppMetrica::ScriptDeviceId([scripted] { return scripted; });
    const AppMetrica::DeviceIdAnswer got = Ask();
    EXPECT_EQ(got.id, scripted.id);
    EXPECT_EQ(got.error, scripted.error);
  }
}

}  // namespace
