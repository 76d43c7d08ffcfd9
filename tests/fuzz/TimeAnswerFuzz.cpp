// The time answer on any body: refused, or a server time the clock can hold and compare with the device's.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Syncer.h"
#include "lang/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto millis = Syncer::ParseTimeAnswer(std::string_view(reinterpret_cast<const char*>(data), size))) {
    const lang::DateTime server =
        lang::DateTime(lang::DateTime::UnixEpochTicks).AddMilliseconds(static_cast<double>(*millis) + 1000.0);
    (server - lang::DateTime::MaxValue()).TotalSeconds();
  }
  return 0;
}
