#include "core/FCMManager.h"

#include <string>

#include "core/Console.h"

void FCMManager::Initialize(services::DependencyStatus status) {
  Debugging::Console::Log("FCMManager. Initialize: " + std::string(services::DependencyStatusName(status)));
}
