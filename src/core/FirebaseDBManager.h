// The Firebase part for the realtime database: the push-token write under the signed-in user, and save,
// push and pull operations that race a time-out. Only set up when the service-layer settings enable it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FirebasePart.h"
#include "engine/Task.h"
#include "services/FirebaseDatabase.h"

// The error a database operation's task ends with when its timer ran out first.
class TimeoutException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FirebaseDBManager : public FirebasePart {
 public:
  static constexpr const char* TOKEN_PATH_TEMPLATE = "/FCMTokens/{0}/token";

  // True once the part was set up with the database enabled.
  static bool Inited();
  // The default database of the app.
  static services::FirebaseDatabase& DB();

  void Initialize(services::DependencyStatus status) override;

  // Writes `token` at "/FCMTokens/{user id}/token" when a user is signed in; else nothing.
  static void SetUserPushToken(const std::string& token);
  // Updates the children of `path` with `values`, racing a 2 s timer; onFail on a time-out, cancellation or
  // failure. A write that ends after its time-out is only logged.
  static void SaveProgress(const std::map<std::string, nlohmann::json>& values, const std::string& path,
                           std::function<void()> onSuccess, std::function<void()> onFail);
  // Sets `value` at `path`, racing a 4 s timer; onFail as SaveProgress.
  static void PushString(const std::string& value, const std::string& path, std::function<void()> onFail);
  // The text at `path` ("" when the path holds no value); none when no user is signed in. The task fails
  // when the read fails, is canceled or takes more than 2 s.
  static engine::Task<std::optional<std::string>> PullString(std::string path);
  // The snapshot at `path`; none when no user is signed in. Fails like PullString, after 4 s.
  static engine::Task<std::optional<services::DataSnapshot>> PullDataFromRTDB(std::string path);
};
