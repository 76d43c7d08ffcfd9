// The inert service debug pages.
#include "core/QV/SDKDebugPages.h"

#include <string>

#include "core/Console.h"

namespace QV {

// Default behaviour of the seam: it adds no page and only logs a warning naming the service and
// its template.
void SDKDebugPages::AddDebugWindow(std::string_view loadableObjectName, std::string_view sdkName) {
  Debugging::Console::LogWarning("SDKInitializer: no service debug pages to add \"" + std::string(sdkName) +
                                 "\" (" + std::string(loadableObjectName) + ") to");
}

}  // namespace QV
