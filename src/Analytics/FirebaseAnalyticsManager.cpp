/*
 * Writes the given dependency status to the console as text and sets up nothing else.
 */
#include "Analytics/FirebaseAnalyticsManager.h"

#include <string>

#include "core/Console.h"

void FirebaseAnalyticsManager::Initialize(services::DependencyStatus status) {
  Debugging::Console::Log("FirebaseAnalyticsManager. Initialize: " +
                          std::string(services::DependencyStatusName(status)));
}
