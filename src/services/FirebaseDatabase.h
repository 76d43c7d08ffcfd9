// Stand-in for the Firebase Realtime Database client: an in-memory tree of values with set, update and read
// as tasks. By default each answers on the next frame; a test scripts each operation's delay, cancellation
// or failure.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.h"
#include "services/FirebaseErrors.h"

namespace services {

// The value at one path as a read found it; a path without a value gives a snapshot that does not exist.
struct DataSnapshot {
  std::string Key;
  nlohmann::json Value;  // null when there is none

  bool Exists() const { return !Value.is_null(); }
};

class FirebaseDatabase {
 public:
  struct Answer {
    ScriptedOutcome outcome = ScriptedOutcome::Succeeded;
    double seconds = 0;  // of real time after the call; the next frame for 0
    std::string error;   // a failure's message
  };

  // The app's default database; the operations below are its own.
  static FirebaseDatabase& DefaultInstance();

  // Sets the value at `path` ("/a/b/c"; empty segments are ignored), replacing what was there.
  static engine::Task<> SetValueAsync(std::string_view path, nlohmann::json value);
  // Sets each child of `path` named in `values`, leaving the others.
  static engine::Task<> UpdateChildrenAsync(std::string_view path,
                                            const std::map<std::string, nlohmann::json>& values);
  // The value at `path`.
  static engine::Task<DataSnapshot> GetValueAsync(std::string_view path);

  // Tests: the answers of one operation ("SetValue", "UpdateChildren", "GetValue"), used in order, the last
  // one repeating. A write changes the tree only when it succeeds.
  static void ScriptAnswers(std::string_view operation, std::vector<Answer> answers);
  // The whole tree, for tests and the debug pages; valid until the next write.
  static const nlohmann::json& Tree();
};

}  // namespace services
