// The two ways a crossword word runs.
#pragma once

#include <cstdint>

enum class WordDirection : int32_t { VERTICAL = 0, HORIZONTAL = 1 };
