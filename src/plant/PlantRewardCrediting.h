// Crediting an interaction's reward, as the plant screen and the finish-and-change popup both do.
#pragma once

#include <string>

#include "engine/Vector2.h"

namespace plant {

// The oxygen (the booster's bonus included) and the plant's item at its level, flying from the given canvas
// points. A star flies to the tournament button while the player is in the tournament and is credited at
// once otherwise; the items no counter shows are credited at once.
void CreditInteractReward(const std::string& plantId, engine::Vector2 oxygenFrom, engine::Vector2 itemFrom);

}  // namespace plant
