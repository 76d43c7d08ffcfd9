// Tests of the realtime-database stand-in: the in-memory tree its writes and reads share, and the scripted
// delays, cancellations and failures.
#include "services/FirebaseDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

using nlohmann::json;

// A faulted task's one inner service error as "<code> <message>".
std::string InnerError(const engine::Task<>& task) {
  // Each unexpected shape comes back as a text of its own, so a failed comparison shows what the
  // task held instead of stopping at an exception.
  if (!task.IsFaulted()) {
    return "not faulted";
  }
  try {
    std::rethrow_exception(task.Exception());
  } catch (const AggregateException& aggregate) {
    // The text "<code> <message>" stands for exactly one inner error; with none or several, the
    // count is returned in its place.
    if (aggregate.InnerExceptions().size() != 1) {
      return "inner errors: " + std::to_string(aggregate.InnerExceptions().size());
    }
    try {
      std::rethrow_exception(aggregate.InnerExceptions()[0]);
    } catch (const FirebaseException& error) {
      return std::to_string(error.ErrorCode()) + " " + error.what();
    }
  }
}

// The four writes are made before a single step, so the expected tree also depends on their being
// applied in the order of the calls.
TEST(FirebaseDatabaseTest, WritesAndReadsShareOneTreeByPath) {
  engine::Scenario scenario;
  FirebaseDatabase::SetValueAsync("/FCMTokens/u1/token", "t1");
  // An update merges: name and level join the token written above, where setting the value of u1
  // would have dropped it. The path lacks the leading slash and has a doubled one, yet names the
  // same node.
  FirebaseDatabase::UpdateChildrenAsync("FCMTokens//u1", {{"name", "Ann"}, {"level", 4}});
  FirebaseDatabase::SetValueAsync("/scores", json{{"a", 1}});
  // The line above stored the number 1 at /scores/a. A number cannot hold children, so it gives
  // way to {"deep": 2}.
  FirebaseDatabase::SetValueAsync("/scores/a/deep", 2);
  scenario.Step();
  EXPECT_EQ(FirebaseDatabase::Tree(),
            (json{{"FCMTokens", {{"u1", {{"token", "t1"}, {"name", "Ann"}, {"level", 4}}}}},
                  {"scores", {{"a", {{"deep", 2}}}}}}))
      << "empty segments are ignored; a write below a value replaces it by an object";

  const auto token = FirebaseDatabase::GetValueAsync("/FCMTokens/u1/token");
  const auto missing = FirebaseDatabase::GetValueAsync("/FCMTokens/u2/token");
  // This path goes on below a text value. The read has to end as absent, just like the one for the
  // unknown user u2.
  const auto belowValue = FirebaseDatabase::GetValueAsync("/FCMTokens/u1/token/more");
  scenario.Step();
  ASSERT_TRUE(token.IsCompletedSuccessfully());
  EXPECT_EQ(token.Result().Key, "token");
  EXPECT_EQ(token.Result().Value, "t1");
  // Reading a path that holds nothing is a success without a value, so callers must ask Exists and
  // not look for a fault.
  ASSERT_TRUE(missing.IsCompletedSuccessfully());
  EXPECT_FALSE(missing.Result().Exists());
  EXPECT_FALSE(belowValue.Result().Exists());
}

TEST(FirebaseDatabaseTest, AScriptedWriteChangesTheTreeOnlyWhenItSucceedsAtItsTime) {
  engine::Scenario scenario;
  FirebaseDatabase::Answer slow;
  slow.seconds = 2;
  FirebaseDatabase::Answer canceled;
  canceled.outcome = ScriptedOutcome::Canceled;
  FirebaseDatabase::Answer faulted;
  faulted.outcome = ScriptedOutcome::Faulted;
  faulted.error = "Permission denied";
  // Three answers serve four writes: /a succeeds after two seconds, /b is canceled, /c faults, and
  // /d gets the fault again.
  FirebaseDatabase::ScriptAnswers("SetValue", {slow, canceled, faulted});
  const auto first = FirebaseDatabase::SetValueAsync("/a", 1);
  const auto second = FirebaseDatabase::SetValueAsync("/b", 2);
  const auto third = FirebaseDatabase::SetValueAsync("/c", 3);
  const auto fourth = FirebaseDatabase::SetValueAsync("/d", 4);
  scenario.Step();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(second.IsCanceled());
  ASSERT_TRUE(third.IsFaulted());
  EXPECT_TRUE(fourth.IsFaulted()) << "the last answer repeats";
  // A scripted fault has the scripted text as its message and -1 as its code.
  EXPECT_EQ(InnerError(third), "-1 Permission denied");
  // At this point /a is still waiting and the other three have failed, so nothing may have reached
  // the tree, not even for a moment ahead of the answer.
  EXPECT_EQ(FirebaseDatabase::Tree(), json::object());
  scenario.RunFor(2);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(FirebaseDatabase::Tree(), (json{{"a", 1}}));
  // The last answer for SetValue was a fault, which would repeat for another write. GetValue has
  // no script and succeeds.
  const auto read = FirebaseDatabase::GetValueAsync("/a");
  scenario.Step();
  EXPECT_TRUE(read.IsCompletedSuccessfully()) << "each operation has its own script";
}

TEST(FirebaseDatabaseTest, EachCallIsLoggedWithItsPathAndItsOutcomeWhenItEnds) {
  engine::Scenario scenario;
  FirebaseDatabase::Answer canceled;
  canceled.outcome = ScriptedOutcome::Canceled;
  FirebaseDatabase::ScriptAnswers("GetValue", {canceled});
  FirebaseDatabase::SetValueAsync("/x", 1);
  FirebaseDatabase::GetValueAsync("/x");
  std::vector<std::string> seen;
  // The list is rebuilt from the whole log each time, so both comparisons cover all entries so far
  // and not only the new ones.
  const auto record = [&seen] {
    seen.clear();
    for (const ServiceCall& call : ServiceCallLog::Instance().CallsOf("firebase_database")) {
      // Entries for a call have a path and entries for a result have an outcome. A missing
      // argument comes back as null and adds nothing to the text.
      const CallValue* path = call.Argument("path");
      const CallValue* outcome = call.Argument("outcome");
      seen.push_back(call.operation + (path != nullptr ? " " + std::get<std::string>(*path) : "") +
                     (outcome != nullptr ? " " + std::to_string(std::get<int64_t>(*outcome)) : ""));
    }
  };
  // Before any step only the calls are logged; the results join them when the operations end.
  record();
  EXPECT_EQ(seen, (std::vector<std::string>{"SetValue /x", "GetValue /x"}));
  scenario.Step();
  record();
  // The number behind a result is its outcome: 0 for the write that succeeded, 1 for the read
  // scripted as canceled.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"SetValue /x", "GetValue /x", "SetValueResult 0", "GetValueResult 1"}));
}

}  // namespace
}  // namespace services
