#include "services/FirebaseApp.h"

#include <vector>

#include "engine/FrameHooks.h"
#include "engine/Process.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

struct PendingCheck {
  engine::TaskCompletionSource<DependencyStatus> source;
  DependencyStatus status;
  int framesLeft;
};

// The checks in flight, answered frame by frame from the input stage.
struct DependencyChecks {
  FirebaseApp::CheckScript script;
  std::vector<PendingCheck> pending;
  engine::Subscription frameHook;

  void OnFrame() {
    std::vector<PendingCheck> due;
    for (auto it = pending.begin(); it != pending.end();) {
      if (--it->framesLeft <= 0) {
        due.push_back(std::move(*it));
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    for (PendingCheck& check : due) {
      ServiceCallLog::Instance().Record("firebase", "DependencyCheckResult",
                                        {{"status", std::string(DependencyStatusName(check.status))}});
      check.source.TrySetResult(check.status);
    }
  }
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
  PendingCheck check{{}, checks.script.status, checks.script.frames};
  engine::Task<DependencyStatus> task = check.source.GetTask();
  if (checks.script.never) {
    // The source is dropped unanswered: the task stays running for the rest of the run.
    return task;
  }
  checks.pending.push_back(std::move(check));
  if (!checks.frameHook.Active()) {
    checks.frameHook = engine::FrameHooks::Add(engine::FrameStage::SampleInput, [] { Checks().OnFrame(); });
  }
  return task;
}

void FirebaseApp::ScriptDependencyCheck(CheckScript script) {
  Checks().script = script;
}

}  // namespace services
