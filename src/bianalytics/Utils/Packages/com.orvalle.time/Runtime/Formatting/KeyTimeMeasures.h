// The measures a time span is written in.
#pragma once

namespace Orvalle::TimeService {

enum class KeyTimeMeasures { Days = 0, Hours = 1, Minutes = 2, Seconds = 3 };

}  // namespace Orvalle::TimeService
