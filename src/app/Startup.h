// The program's start-up wiring: which hooks run in which group, and which objects they build.
#pragma once

namespace app {

// The first scene the program loads.
inline constexpr const char* kFirstScene = "LoadingScene";

// Registers every start-up hook and scene of the game with the engine; once per run, before the engine
// starts.
void RegisterStartup();

}  // namespace app
