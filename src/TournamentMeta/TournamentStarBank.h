// The step the tournament widgets share: the level stars go into the star bank once the tournament is loaded,
// flying from a button into the ranking.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace TournamentStarBank {

// Loads the tournament first when it is not (then runs `bank` again and `activate` once it is prepared,
// both owned by `owner`); otherwise moves every level star to the bank, ranks, and flies them from `from`,
// calling `onLanded` when they land. Nothing moves or flies without level stars.
void Bank(engine::Component& owner, const std::function<void()>& bank, const std::function<void()>& activate,
          engine::Vector2 from, std::function<void()> onLanded);

}  // namespace TournamentStarBank
