// The local service host's entries in the service-call log.
#include "services/local/HostCallRecord.h"

#include <utility>

#include "engine/MainThreadQueue.h"

namespace services {

void RecordHostCall(std::string operation, std::vector<CallArgument> arguments, std::string payload) {
  engine::MainThreadQueue::Post(
      [operation = std::move(operation), arguments = std::move(arguments), payload = std::move(payload)] {
        ServiceCallLog::Instance().Record("local_host", operation, arguments, payload);
      });
}

}  // namespace services
