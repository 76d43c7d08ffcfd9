// BI values as general JSON values and back, for records kept by the general JSON serializer.
#pragma once

#include <nlohmann/json.hpp>

#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

nlohmann::json ToJsonValue(const BiValue& value);
// Integers stay integers, other numbers become 64-bit reals.
BiValue FromJsonValue(const nlohmann::json& json);

}  // namespace Orvalle::BiAnalytics
