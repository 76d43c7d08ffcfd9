// Writes a count of milliseconds as seconds.
#pragma once

#include <cstdint>
#include <string>

namespace Orvalle::TimeService {

class IFormatterMs {
 public:
  virtual ~IFormatterMs() = default;
  virtual std::string Format(std::int64_t milliseconds) = 0;
};

}  // namespace Orvalle::TimeService
