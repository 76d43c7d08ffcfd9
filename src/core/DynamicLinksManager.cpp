#include "core/DynamicLinksManager.h"

#include <string>

#include "core/Console.h"

void DynamicLinksManager::Initialize(services::DependencyStatus status) {
  Debugging::Console::Log("DynamicLinksManager. Initialize: " +
                          std::string(services::DependencyStatusName(status)));
}
