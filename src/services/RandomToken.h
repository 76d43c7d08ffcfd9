// Unguessable identifiers of the service stand-ins: the device id, the local host's path secret.
#pragma once

#include <string>

namespace services {

// 128 bits from the system's random device, as 32 lowercase hex digits.
std::string RandomToken();

}  // namespace services
