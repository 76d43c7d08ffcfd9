// Immediate non-fatal error reports to the crash-report service.
#include "core/Crashlytics.h"

#include "services/Crashlytics.h"

namespace Debugging {

void Crashlytics::LogException(const std::exception& exception) {
  services::Crashlytics::RecordException(exception);
}

}  // namespace Debugging
