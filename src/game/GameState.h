// What kind of level the game screen shows: a pack's level, the daily game or a calendar day.
#pragma once

#include <cstdint>

enum class GameState : int32_t { Regular = 0, Daily = 1, Calendar = 2 };
