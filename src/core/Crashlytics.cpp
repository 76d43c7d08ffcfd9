#include "core/Crashlytics.h"

#include "services/Crashlytics.h"

namespace Debugging {

void Crashlytics::LogException(const std::exception& exception) {
  services::Crashlytics::RecordException(exception);
}

}  // namespace Debugging
