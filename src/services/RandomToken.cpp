// 128 random bits in hex.
#include "services/RandomToken.h"

#include <cstdio>
#include <random>

namespace services {

// Joins four draws from std::random_device, each zero-padded to eight hex digits so that small
// values do not shorten the token.
std::string RandomToken() {
  std::random_device device;
  std::string token;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    token += part;
  }
  return token;
}

}  // namespace services
