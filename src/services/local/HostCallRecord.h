// The local service host's entries in the service-call log, made from the server's threads.
#pragma once

#include <string>
#include <vector>

#include "services/ServiceCallLog.h"

namespace services {

// The service-call log belongs to the main thread, so the record travels there.
void RecordHostCall(std::string operation, std::vector<CallArgument> arguments, std::string payload);

}  // namespace services
