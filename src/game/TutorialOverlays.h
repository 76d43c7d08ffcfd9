// The game screen's four tutorial overlays, built in code: each is an object over the screen whose component
// drives its animation state machine, with a backdrop that takes the taps and a caption.
#pragma once

#include "engine/GameObject.h"
#include "game/BonusTutorial.h"
#include "game/FirstTutorial.h"
#include "game/FoundAccidentallyAppearedWordTutorial.h"
#include "game/PackWordTutorial.h"

struct TutorialOverlays {
  FirstTutorial* tutorial = nullptr;
  BonusTutorial* bonusTutorial = nullptr;
  FoundAccidentallyAppearedWordTutorial* extraCoinsTutorial = nullptr;
  PackWordTutorial* packWordTutorial = nullptr;

  // The overlays as the last children of `screen`, hidden. The first tutorial keeps `levelGrid` (the
  // screen's own board) still while it shows.
  static TutorialOverlays Build(engine::GameObject& screen, GameGrid* levelGrid);
};
