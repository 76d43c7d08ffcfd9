// A sample event object, "example_event_name"; nothing in the game builds one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Analytics/AnalyticEventBase.h"

// The constructor fills the inherited parameters: "intData" ends as text, since the second
// AddParam replaces the integer under the same name, and of the two floats only the larger is
// kept, as a double.
class AnalyticEventExample : public AnalyticEventBase {
 public:
  AnalyticEventExample(std::int32_t intData, std::string_view stringData, float someData,
                       float someOtherData) {
    AddParam("intData", intData);
    AddParam("intData", std::to_string(intData));
    AddParam("stringData", stringData);
    AddParam("someData_max", std::max(someData, someOtherData));
  }
  std::string Name() const override { return "example_event_name"; }
};
