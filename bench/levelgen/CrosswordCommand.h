// levelgen's --crossword mode: a circle-crossword level's record and grid for a stored player.
#pragma once

// levelgen --crossword LEVEL [--calendar] [--lang CODE] [--user-dir DIR] [--grid]: prints the record the
// game lays out for the level as one JSON line (without its statistics collector), and with --grid the
// letters in rows; 0 on success, 2 for bad arguments, 1 when the words cannot be loaded or laid out.
int CrosswordCommand(int argc, char** argv);
