#include "core/FirebaseDBManager.h"

#include <string>

#include "core/Console.h"

void FirebaseDBManager::Initialize(services::DependencyStatus status) {
  Debugging::Console::Log("FirebaseDBManager. Initialize: " +
                          std::string(services::DependencyStatusName(status)));
}
