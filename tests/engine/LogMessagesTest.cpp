// Tests of the log-message notification: every line, from any thread, reaches the main thread's listeners.
#include "engine/LogMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Scenario.h"

namespace {

// Collects what the log-message notification delivers and checks that lines logged on two threads
// wait for the scenario's next step, then reach the subscriber on the main thread in the order
// they were logged. The callback stores one record per line, keeping only whether a trace came
// with it.
struct Received {
  std::string text;
  bool traced;
  engine::LogType type;
};

TEST(LogMessagesTest, LinesOfEveryThreadArriveOnTheMainThreadInOrderWithTheirTypes) {
  engine::Scenario scenario;
  engine::LogCapture quiet;
  std::vector<Received> received;
  const std::thread::id main = std::this_thread::get_id();
  bool offMain = false;
  // The callback writes to the locals above by reference; declared after them, the subscription is
  // destroyed first.
  const engine::Subscription listening = engine::LogMessages::Received().Subscribe(
      [&](const std::string& text, const std::optional<std::string>& trace, engine::LogType type) {
        offMain = offMain || std::this_thread::get_id() != main;
        received.push_back({text, trace.has_value(), type});
      });
  engine::Log::Info("one");
  engine::Log::Warning("two");
  // Joining at once fixes the place of "three" between "two" and "four", so the order can be
  // checked.
  std::thread([] { engine::Log::Error("three"); }).join();
  engine::Log::Exception("four");
  EXPECT_TRUE(received.empty()) << "delivered at the next drain, not while logging";
  scenario.Step();
  ASSERT_EQ(received.size(), 4u);
  EXPECT_FALSE(offMain);
  EXPECT_EQ(received[0].text, "one");
  EXPECT_EQ(received[0].type, engine::LogType::Log);
  EXPECT_EQ(received[1].type, engine::LogType::Warning);
  EXPECT_EQ(received[2].text, "three");
  EXPECT_EQ(received[2].type, engine::LogType::Error);
  EXPECT_EQ(received[3].type, engine::LogType::Exception);
  EXPECT_FALSE(received[0].traced);
  EXPECT_EQ(engine::LogTypeName(engine::LogType::Assert), "Assert");
  EXPECT_NE(engine::LogMessages::StackTrace().find('\n'), std::string::npos);
}

}  // namespace
