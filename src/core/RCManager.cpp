#include "core/RCManager.h"

#include <string>

#include "core/Console.h"

void RCManager::Initialize(services::DependencyStatus status) {
  Debugging::Console::Log("RCManager. Initialize: " + std::string(services::DependencyStatusName(status)));
}
