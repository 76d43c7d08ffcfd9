// levelgen's --compose mode: the next level of a pack for a stored player, as the game composes it.
#pragma once

// levelgen --compose PACK_ID [--user-dir DIR] [--lang CODE]: prints the level's JSON as one line and returns
// 0; 2 for bad arguments, 1 when the words cannot be loaded or the level cannot be composed.
int ComposeCommand(int argc, char** argv);
