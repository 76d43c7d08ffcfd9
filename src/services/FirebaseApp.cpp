// Stand-in for the Firebase client's dependency check, which must pass before its services are used.
#include "services/FirebaseApp.h"

#include <vector>

#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

struct PendingCheck {
  engine::TaskCompletionSource<DependencyStatus> source;
  DependencyStatus status;
};

// The checks in flight, answered when their frame comes.
struct DependencyChecks {
  FirebaseApp::CheckScript script;
  DelayedAnswers<PendingCheck> answers{[](PendingCheck& check) {
    ServiceCallLog::Instance().Record("firebase", "DependencyCheckResult",
                                      {{"status", std::string(DependencyStatusName(check.status))}});
    check.source.TrySetResult(check.status);
  }};
};

DependencyChecks& Checks() {
  return engine::Process::Current().State<DependencyChecks>();
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing:
      return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

engine::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
  DependencyChecks& checks = Checks();
  ServiceCallLog::Instance().Record("firebase", "CheckAndFixDependenciesAsync");
  PendingCheck check{{}, checks.script.status};
  engine::Task<DependencyStatus> task = check.source.GetTask();
  if (checks.script.never) {
    // The source is dropped unanswered: the task stays running for the rest of the run.
    return task;
  }
  checks.answers.AddAfterFrames(std::move(check), checks.script.frames);
  return task;
}

void FirebaseApp::ScriptDependencyCheck(CheckScript script) {
  Checks().script = script;
}

}  // namespace services
