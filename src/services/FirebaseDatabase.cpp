// The realtime-database stand-in: a JSON tree in memory, answering by script, recording every call.
#include "services/FirebaseDatabase.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/Process.h"
#include "services/ScriptedTasks.h"

namespace services {
namespace {

// Keeps one JSON tree in the current process's state and answers set, update and read from it as
// tasks. Each operation splits its path, then hands Run a closure that does the work on the tree.
// Run pairs that closure with the next scripted answer for the operation's name and queues both
// through the shared delayed answers. The tree is therefore touched when the answer comes, not
// when the operation is called, and the closures fetch the state afresh at that moment.
constexpr std::string_view kService = "firebase_database";

// Cuts the path at each slash and drops empty pieces: "/a//b/" gives "a" and "b", while "" and "/"
// give an empty list, which Node takes as the root.
std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    // Without a further slash, find returns npos; clamping it to the length ends the last segment
    // there and keeps end + 1 from wrapping round to 0, which would restart the loop.
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) {
      segments.emplace_back(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return segments;
}

struct DatabaseState {
  nlohmann::json tree = nlohmann::json::object();
  AnswerScripts<FirebaseDatabase::Answer> scripts;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};

  // The node at the path, made (as objects) on the way when `create`; null when absent and not made.
  nlohmann::json* Node(const std::vector<std::string>& segments, bool create) {
    // With no segments the loop is skipped and the root itself is returned, so setting "/"
    // replaces the whole tree.
    nlohmann::json* node = &tree;
    for (const std::string& segment : segments) {
      // Only an object can have named children. A write therefore turns a plain value in its way
      // into an object and loses it: with {"a": 5}, setting "a/b" leaves "a" holding only "b".
      if (!node->is_object()) {
        if (!create) {
          return nullptr;
        }
        *node = nlohmann::json::object();
      }
      auto it = node->find(segment);
      if (it == node->end()) {
        if (!create) {
          return nullptr;
        }
        // Indexing inserts the missing key as null. The next round makes that null an object;
        // after the last segment it stays null for the caller to fill.
        node = &(*node)[segment];
      } else {
        node = &*it;
      }
    }
    return node;
  }
};

DatabaseState& State() {
  return engine::Process::Current().State<DatabaseState>();
}

// Runs one operation as scripted (by default it succeeds on the next frame).
template <class T>
engine::Task<T> Run(std::string_view operation, std::string_view path, std::function<T()> succeed) {
  DatabaseState& state = State();
  // An operation without a script gets the default answer: success with no delay.
  const FirebaseDatabase::Answer answer = state.scripts.Next(operation).value_or(FirebaseDatabase::Answer{});
  // The exception is built for every outcome, wrapped in an aggregate as the client library
  // reports failures.
  ScriptedEnd end{answer.outcome, answer.seconds,
                  std::make_exception_ptr(AggregateException({std::make_exception_ptr(
                      FirebaseException(-1, answer.error.empty() ? "Database error." : answer.error))}))};
  return RunScripted<T>(state.answers, kService, operation, {{"path", std::string(path)}}, std::move(end),
                        std::move(succeed));
}

}  // namespace

FirebaseDatabase& FirebaseDatabase::DefaultInstance() {
  static FirebaseDatabase instance;
  return instance;
}

engine::Task<> FirebaseDatabase::SetValueAsync(std::string_view path, nlohmann::json value) {
  // The path is split before the task starts because the view's text may be gone when the closure
  // runs.
  return Run<void>("SetValue", path, [segments = Segments(path), value = std::move(value)] {
    *State().Node(segments, true) = value;
  });
}

engine::Task<> FirebaseDatabase::UpdateChildrenAsync(std::string_view path,
                                                     const std::map<std::string, nlohmann::json>& values) {
  return Run<void>("UpdateChildren", path, [segments = Segments(path), values] {
    nlohmann::json* node = State().Node(segments, true);
    // A node that Node has just made is null, so it becomes an object here even when `values` is
    // empty.
    if (!node->is_object()) {
      *node = nlohmann::json::object();
    }
    for (const auto& [name, value] : values) {
      (*node)[name] = value;
    }
  });
}

engine::Task<DataSnapshot> FirebaseDatabase::GetValueAsync(std::string_view path) {
  // The read sees the tree as it is when the answer comes, including writes that were answered in
  // the meantime.
  return Run<DataSnapshot>("GetValue", path, [segments = Segments(path)] {
    const nlohmann::json* node = State().Node(segments, false);
    // The snapshot holds a copy, so later writes do not alter it. A stored null looks the same as
    // a missing path: Exists is false for both.
    return DataSnapshot{segments.empty() ? std::string() : segments.back(),
                        node != nullptr ? *node : nlohmann::json()};
  });
}

void FirebaseDatabase::ScriptAnswers(std::string_view operation, std::vector<Answer> answers) {
  State().scripts.Set(operation, std::move(answers));
}

const nlohmann::json& FirebaseDatabase::Tree() {
  return State().tree;
}

}  // namespace services
