// The rewarded-video stand-in.
#include "shell/RewardedVideo.h"

#include <string>

#include "core/Console.h"

// Logs each press with its placement, copied into a string because the handler outlives the view
// passed in.
void InertRewardedVideo::Attach(engine::Button& button, std::string_view placement, Handlers /*handlers*/) {
  button.OnClick().Subscribe(button, [placement = std::string(placement)] {
    Debugging::Console::Log("rewarded video for " + placement + ": no ads built yet, nothing to watch");
  });
}
