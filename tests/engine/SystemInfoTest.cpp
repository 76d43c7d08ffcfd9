// The device's facts: read from the machine, or as a test scripts them for the rest of the run.
#include "engine/SystemInfo.h"

#include <gtest/gtest.h>

#include "engine/Scenario.h"

namespace engine {
namespace {

TEST(SystemInfoTest, TheMachineAnswersWithItsOwnFacts) {
  Scenario run;
  EXPECT_FALSE(SystemInfo::DeviceModel().empty());
  EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
  // The system's name, then its details after a slash.
  EXPECT_NE(SystemInfo::OperatingSystem().find(" / "), std::string::npos) << SystemInfo::OperatingSystem();
}

TEST(SystemInfoTest, ScriptedFactsHoldUntilTheRunEnds) {
  {
    Scenario run;
    SystemInfo::ScriptDevice(
        DeviceFacts{"Phone X", "Mali-G78", "ARM64 FP ASIMD", 7812, 2048, "Android OS 13 / API-33"});
    SystemInfo::ScriptReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(SystemInfo::DeviceModel(), "Phone X");
    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "Mali-G78");
    EXPECT_EQ(SystemInfo::ProcessorType(), "ARM64 FP ASIMD");
    EXPECT_EQ(SystemInfo::SystemMemorySize(), 7812);
    EXPECT_EQ(SystemInfo::GraphicsMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::OperatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(SystemInfo::InternetReachability(), NetworkReachability::NotReachable);
    SystemInfo::ScriptReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(SystemInfo::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  }
  Scenario next;
  EXPECT_NE(SystemInfo::DeviceModel(), "Phone X");
}

}  // namespace
}  // namespace engine
