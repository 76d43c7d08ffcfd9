#include "services/ServiceCallLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"

namespace services {
namespace {

TEST(ServiceCallLogTest, RecordsNumberedCallsWithTheirFrameAndTypedArguments) {
  engine::Scenario scenario;
  ServiceCallLog& log = ServiceCallLog::Instance();
  log.Record("analytics", "LogEvent", {{"count", int64_t{3}}, {"ratio", 0.1}, {"name", std::string("x")}});
  scenario.Step(2);
  log.Record("analytics", "SetUserId", {{"enabled", true}});

  ASSERT_EQ(log.Calls().size(), 2u);
  EXPECT_EQ(log.Calls()[0].sequence, 1);
  EXPECT_EQ(log.Calls()[1].sequence, 2);
  EXPECT_EQ(log.Calls()[1].frame - log.Calls()[0].frame, 2);
  EXPECT_EQ(std::get<int64_t>(*log.Calls()[0].Argument("count")), 3);
  EXPECT_EQ(std::get<double>(*log.Calls()[0].Argument("ratio")), 0.1);
  EXPECT_EQ(log.Calls()[0].Argument("missing"), nullptr);
  EXPECT_EQ(log.CallsOf("analytics", "SetUserId").size(), 1u);
  EXPECT_EQ(log.CallsOf("analytics").size(), 2u);
}

TEST(ServiceCallLogTest, JsonLinesKeepTypesApartAndRealsInRoundTripForm) {
  ServiceCall call;
  call.sequence = 7;
  call.frame = 12;
  call.service = "appmetrica";
  call.operation = "ReportEvent";
  call.arguments = {
      {"level", int64_t{5}}, {"time", 1.0 / 3.0}, {"won", false}, {"pack", std::string("p\"1")}};
  call.payload = R"({"a":1})";
  EXPECT_EQ(
      ServiceCallLog::ToJsonLine(call),
      R"({"seq":7,"frame":12,"service":"appmetrica","op":"ReportEvent","args":[{"name":"level","int":5},)"
      R"({"name":"time","real":0.3333333333333333},{"name":"won","bool":false},)"
      R"({"name":"pack","text":"p\"1"}],"payload":"{\"a\":1}"})");
}

TEST(ServiceCallLogTest, ANewRunStartsAnEmptyLogAndTheFileKeepsEveryLine) {
  engine::testing::TestFolder folder;
  {
    engine::Scenario scenario;
    ServiceCallLog::Instance().SetFile(folder.Path() / "calls.jsonl");
    ServiceCallLog::Instance().Record("crashlytics", "Log", {{"message", std::string("first run")}});
  }
  engine::Scenario newRun;
  EXPECT_TRUE(ServiceCallLog::Instance().Calls().empty());

  std::ifstream file(folder.Path() / "calls.jsonl");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("first run"), std::string::npos);
}

}  // namespace
}  // namespace services
