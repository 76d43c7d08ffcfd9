// The main scene: the background, the main menu and the game screen on one canvas, as the nodes "Main" and
// "Game" of the screens' navigation graph, opening on the main menu.
#pragma once

namespace app {

class MainScene {
 public:
  // Registers the scene under the settings asset's main scene name; once per run.
  static void Register();
  // Builds the scene's objects into the scene being built and installs the neighbours that join the menu and
  // the game screen.
  static void Build();
};

}  // namespace app
