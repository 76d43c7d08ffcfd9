// Tests of the one log of every call the game makes to an outside service.
#include "services/ServiceCallLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"

namespace services {
namespace {

// Records service calls in one shared log and checks their numbering, their typed arguments and
// the JSON line made of each. A new Scenario starts a run with an empty log, so the tests that use
// the shared log make one first. ToJsonLine needs no log, so the tests of the line format fill in
// a ServiceCall by hand. Once SetFile is called, later calls are also written to the file, and
// memory may then drop old ones.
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
  // std::get throws when the stored type differs, so these reads check the type as well as the
  // value. An unknown name gives a null pointer, so Argument must be checked before it is
  // dereferenced when the name is not certain.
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
  // Each type gets its own key in the line: int, real, bool or text. One third is written with 16
  // digits, enough to read back the same double, and the quote in the text is escaped.
  call.arguments = {
      {"level", int64_t{5}}, {"time", 1.0 / 3.0}, {"won", false}, {"pack", std::string("p\"1")}};
  // The payload is JSON itself but goes into the line as an escaped string, not as a nested
  // object.
  call.payload = R"({"a":1})";
  EXPECT_EQ(
      ServiceCallLog::ToJsonLine(call),
      R"({"seq":7,"frame":12,"service":"appmetrica","op":"ReportEvent","args":[{"name":"level","int":5},)"
      R"({"name":"time","real":0.3333333333333333},{"name":"won","bool":false},)"
      R"({"name":"pack","text":"p\"1"}],"payload":"{\"a\":1}"})");
}

TEST(ServiceCallLogTest, LargeTextsAndPayloadsGoIntoALineByTheirSize) {
  ServiceCall call;
  call.service = "remote_config";
  call.operation = "GetValue";
  // 4096 is the longest text kept whole: the key sits right on the bound and stays, while the
  // value of 5000 is replaced by its size.
  call.arguments = {{"value", std::string(5000, 'v')}, {"key", std::string(4096, 'k')}};
  call.payload = std::string(2'000'000, 'p');
  const std::string line = ServiceCallLog::ToJsonLine(call);
  // The kept key takes 4096 characters, which leaves about 200 for everything else, so neither the
  // value nor the payload can be in the line.
  EXPECT_LT(line.size(), 4300u);
  EXPECT_NE(line.find(R"({"name":"value","text_bytes":5000})"), std::string::npos) << line.substr(0, 200);
  EXPECT_NE(line.find(R"("text":")" + std::string(4096, 'k')), std::string::npos)
      << "the bound itself is kept";
  EXPECT_NE(line.find(R"("payload_bytes":2000000)"), std::string::npos);
}

TEST(ServiceCallLogTest, ANewRunStartsAnEmptyLogAndTheFileKeepsEveryLine) {
  engine::testing::TestFolder folder;
  {
    // The inner block ends the first run before the second scenario begins, so the file is read
    // after the run that wrote it.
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

TEST(ServiceCallLogTest, WithAFileOpenMemoryKeepsABoundedTailAndTheFileEveryCall) {
  engine::testing::TestFolder folder;
  engine::Scenario scenario;
  ServiceCallLog& log = ServiceCallLog::Instance();
  // Recorded before the file is set, so this call takes sequence 1 but never reaches the file.
  log.Record("analytics", "LogEvent", {{"n", int64_t{0}}});
  log.SetFile(folder.Path() / "calls.jsonl");
  // Well past the bound of twice KeptWithFile, so old calls have to be dropped more than once
  // along the way.
  const int64_t total = 5 * static_cast<int64_t>(ServiceCallLog::KeptWithFile) + 7;
  for (int64_t n = 1; n < total; ++n) {
    log.Record("analytics", "LogEvent", {{"n", n}});
    ASSERT_LE(log.Calls().size(), 2 * ServiceCallLog::KeptWithFile);
  }
  ASSERT_GE(log.Calls().size(), ServiceCallLog::KeptWithFile);
  EXPECT_EQ(log.Calls().back().sequence, total);
  // The arguments count from 0 and the sequence from 1, so the last call, number total, carries
  // total - 1.
  EXPECT_EQ(std::get<int64_t>(*log.Calls().back().Argument("n")), total - 1);
  // Neighbours must differ by exactly one: calls are dropped from the front and leave no gap in
  // the kept tail.
  for (std::size_t i = 1; i < log.Calls().size(); ++i) {
    ASSERT_EQ(log.Calls()[i].sequence, log.Calls()[i - 1].sequence + 1);
  }

  std::ifstream file(folder.Path() / "calls.jsonl");
  std::string line;
  int64_t lines = 0;
  while (std::getline(file, line)) {
    ++lines;
  }
  // One line for each call but the first, which came before the file.
  EXPECT_EQ(lines, total - 1);
}

}  // namespace
}  // namespace services
