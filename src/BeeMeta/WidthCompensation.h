// The board-size factors of level times that pace the simulated players, from a remote "size:factor" table.
#pragma once

#include <string_view>

namespace WidthCompensation {

// The factor of `boardDimen` in `table` (pairs "size:factor" joined by commas, each trimmed): 1 for a size
// the table lacks, and 1 for every size when the table does not parse, with one error line naming the fault.
float Factor(std::string_view table, int boardDimen);

}  // namespace WidthCompensation
