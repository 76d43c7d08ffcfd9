// Stand-in for the Firebase client's dependency check, which must pass before its services are used.
#pragma once

#include <string_view>

#include "engine/Task.h"

namespace services {

// The client library's result of the check; every value but Available is a failure.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavilableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7
};

// The status's name as the client library spells it.
std::string_view DependencyStatusName(DependencyStatus status);

class FirebaseApp {
 public:
  // How the check answers in this run: with `status` after `frames` frames (Available on the next frame by
  // default), or never.
  struct CheckScript {
    DependencyStatus status = DependencyStatus::Available;
    int frames = 1;
    bool never = false;
  };

  // Starts the check; the task completes on the main thread when the script says.
  static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  // Replaces the answer for the rest of this run (tests).
  static void ScriptDependencyCheck(CheckScript script);
};

}  // namespace services
