// Scenario tests that play level 1 on a fresh folder store the tutorials as seen first, so the overlays stay
// out of the play they check.
#pragma once

#include "engine/Settings.h"
#include "game/BonusTutorial.h"
#include "game/FirstTutorial.h"
#include "game/FoundAccidentallyAppearedWordTutorial.h"

namespace testing_support {

inline void StoreTutorialsSeen(engine::Settings& store) {
  store.SetInt(FirstTutorial::kShownKey, 1);
  store.SetInt(BonusTutorial::kShownKey, 1);
  store.SetInt(FoundAccidentallyAppearedWordTutorial::kShownKey, 1);
}

}  // namespace testing_support
