// The realtime-database stand-in: a JSON tree in memory, answering by script, recording every call.
#include "services/FirebaseDatabase.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

constexpr std::string_view kService = "firebase_database";

std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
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
  std::map<std::string, std::vector<FirebaseDatabase::Answer>, std::less<>> scripts;
  std::map<std::string, std::size_t, std::less<>> used;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};

  FirebaseDatabase::Answer NextAnswer(std::string_view operation) {
    auto it = scripts.find(operation);
    if (it == scripts.end() || it->second.empty()) {
      return {};
    }
    std::size_t& next = used[std::string(operation)];
    FirebaseDatabase::Answer answer = it->second[std::min(next, it->second.size() - 1)];
    ++next;
    return answer;
  }

  // The node at the path, made (as objects) on the way when `create`; null when absent and not made.
  nlohmann::json* Node(const std::vector<std::string>& segments, bool create) {
    nlohmann::json* node = &tree;
    for (const std::string& segment : segments) {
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

template <class T>
engine::Task<T> Run(std::string_view operation, std::string_view path, std::function<T()> succeed) {
  DatabaseState& state = State();
  ServiceCallLog::Instance().Record(kService, operation, {{"path", std::string(path)}});
  const FirebaseDatabase::Answer answer = state.NextAnswer(operation);
  engine::TaskCompletionSource<T> source;
  state.answers.AddAfterSeconds(
      [source, answer, succeed = std::move(succeed), name = std::string(operation)]() mutable {
        ServiceCallLog::Instance().Record(kService, name + "Result",
                                          {{"outcome", static_cast<int64_t>(answer.outcome)}});
        switch (answer.outcome) {
          case ScriptedOutcome::Canceled:
            source.TrySetCanceled();
            return;
          case ScriptedOutcome::Faulted:
            source.TrySetException(std::make_exception_ptr(AggregateException({std::make_exception_ptr(
                FirebaseException(-1, answer.error.empty() ? "Database error." : answer.error))})));
            return;
          case ScriptedOutcome::Succeeded:
            break;
        }
        if constexpr (std::is_void_v<T>) {
          succeed();
          source.TrySetResult();
        } else {
          source.TrySetResult(succeed());
        }
      },
      answer.seconds);
  return source.GetTask();
}

}  // namespace

FirebaseDatabase& FirebaseDatabase::DefaultInstance() {
  static FirebaseDatabase instance;
  return instance;
}

engine::Task<> FirebaseDatabase::SetValueAsync(std::string_view path, nlohmann::json value) {
  return Run<void>("SetValue", path, [segments = Segments(path), value = std::move(value)] {
    *State().Node(segments, true) = value;
  });
}

engine::Task<> FirebaseDatabase::UpdateChildrenAsync(std::string_view path,
                                                     const std::map<std::string, nlohmann::json>& values) {
  return Run<void>("UpdateChildren", path, [segments = Segments(path), values] {
    nlohmann::json* node = State().Node(segments, true);
    if (!node->is_object()) {
      *node = nlohmann::json::object();
    }
    for (const auto& [name, value] : values) {
      (*node)[name] = value;
    }
  });
}

engine::Task<DataSnapshot> FirebaseDatabase::GetValueAsync(std::string_view path) {
  return Run<DataSnapshot>("GetValue", path, [segments = Segments(path)] {
    const nlohmann::json* node = State().Node(segments, false);
    return DataSnapshot{segments.empty() ? std::string() : segments.back(),
                        node != nullptr ? *node : nlohmann::json()};
  });
}

void FirebaseDatabase::ScriptAnswers(std::string_view operation, std::vector<Answer> answers) {
  DatabaseState& state = State();
  state.scripts[std::string(operation)] = std::move(answers);
  state.used[std::string(operation)] = 0;
}

const nlohmann::json& FirebaseDatabase::Tree() {
  return State().tree;
}

}  // namespace services
