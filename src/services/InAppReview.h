// Stand-in for the store's in-app review client: requesting the review flow (its information or an error
// name) and launching it. Offline every request fails as on a device without the store; tests script the
// answers and their delays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace services {

// The prepared review flow that a launch needs.
struct PlayReviewInfo {
  std::string Id;
};

// A finished request: its error name ("NoError" on success) and, on success, its information.
struct ReviewFlowRequest {
  std::string Error = "NoError";
  std::optional<PlayReviewInfo> Info;

  // The prepared information; throws std::runtime_error when the request brought none.
  PlayReviewInfo GetResult() const;
};

class InAppReview {
 public:
  static constexpr const char* kNoError = "NoError";

  // A scripted answer, given `seconds` of real time after the call (the next frame for 0).
  struct Answer {
    std::string error = kNoError;
    double seconds = 0;
    bool withInfo = true;  // a successful request brings its information
  };

  // Requests the review flow; the task ends with the request (it never faults: errors are named in it).
  static engine::Task<ReviewFlowRequest> RequestReviewFlow();
  // Launches the flow; the task ends with the error name, "NoError" when the flow ran. A launch without
  // information fails.
  static engine::Task<std::string> LaunchReviewFlow(const std::optional<PlayReviewInfo>& info);

  // Tests: the answers of requests and of launches, used in order, the last one repeating.
  static void ScriptRequests(std::vector<Answer> answers);
  static void ScriptLaunches(std::vector<Answer> answers);
};

}  // namespace services
