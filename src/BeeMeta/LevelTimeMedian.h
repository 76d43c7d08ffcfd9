// The pace base of simulated players: the middle of the player's recent level times, each weighed by the
// board-size factor of its level.
#pragma once

#include <optional>
#include <string_view>

// Over the played-level records of the 7 global levels before the next one: the element at index count / 2
// of the weighed times in descending order; none with fewer than 3 records. `widthTable` is the remote
// board-size factor table.
std::optional<float> LevelTimeMedian(std::string_view widthTable);
