// The root component of the host template: makes the host object persistent, once per process.
#include "core/HostManager.h"

#include "engine/GameObject.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"

namespace {

struct HostManagerStatics {
  bool initialized = false;
};

}  // namespace

bool HostManager::Initialized() {
  return engine::Process::Current().State<HostManagerStatics>().initialized;
}

void HostManager::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Process::Current().State<HostManagerStatics>().initialized = true;
}
