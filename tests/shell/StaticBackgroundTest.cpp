// The menu background: the picture of the last unlocked pack, and the fade to the next one.
#include "shell/StaticBackground.h"

#include <gtest/gtest.h>

#include "pack/PackListFixture.h"

namespace shelltest {
namespace {

// Checks the menu background against real pack progress. The base fixture loads the packs and
// creates the "Screen" object, so the constructor here can look that object up and build the
// background on it. Each test first completes some packs through PacksDataManager, then calls
// Actualize for an immediate switch or Change for a timed one, and reads the sprite names and
// alpha of the front and back images.
class StaticBackgroundTest : public PackListFixture {
 protected:
  StaticBackgroundTest() {
    engine::GameObject& screen = *engine::GameObject::Find("Screen");
    background = &StaticBackground::Build(screen);
  }
  // Completes the packs before `index`, so that it is the last unlocked one.
  static void UnlockUpTo(int index) {
    for (int i = 0; i < index; ++i) {
      PacksDataManager::SetPackProgress(PackId(i), PacksDataManager::Instance().Packs()[i].LevelsAmount(),
                                        true);
    }
    PacksDataManager::InitUnlockedPacks();
  }

  StaticBackground* background = nullptr;
};

TEST_F(StaticBackgroundTest, BothImagesShowThePictureOfTheLastUnlockedPackInTurn) {
  EXPECT_EQ(StaticBackground::Instance(), background);
  struct Case {
    int lastUnlocked;
    const char* picture;
  };
  // The last unlocked index only grows from case to case, because UnlockUpTo adds progress and
  // takes none away. Index 6 shows picture 2, not 7, so pictures repeat over the list.
  for (const Case& c :
       {Case{0, "menu_background_1"}, Case{3, "menu_background_4"}, Case{6, "menu_background_2"}}) {
    SCOPED_TRACE(c.lastUnlocked);
    UnlockUpTo(c.lastUnlocked);
    background->Actualize();
    EXPECT_EQ(background->activeBackground()->SpriteName(), c.picture);
    EXPECT_EQ(background->inactiveBackground()->SpriteName(), c.picture);
    EXPECT_FALSE(background->activeBackground()->IsMissingSprite());
  }
}

TEST_F(StaticBackgroundTest, AChangeFadesTheOldPictureOutAfterTheDelayAndThenShowsTheNewOne) {
  UnlockUpTo(1);
  background->Change(2);
  engine::Image& front = *background->activeBackground();
  EXPECT_EQ(background->inactiveBackground()->SpriteName(), "menu_background_2");
  EXPECT_EQ(front.SpriteName(), "menu_background_1");
  // Sampled at 1.9, 2.5 and 3.1 s: still opaque, partly faded, then opaque again with the new
  // picture.
  scenario.RunFor(1.9);
  EXPECT_FLOAT_EQ(front.Color().a, 1);
  scenario.RunFor(0.6);
  EXPECT_EQ(front.SpriteName(), "menu_background_1");
  EXPECT_GT(front.Color().a, 0.05F);
  EXPECT_LT(front.Color().a, 0.95F);
  scenario.RunFor(0.6);
  EXPECT_EQ(front.SpriteName(), "menu_background_2");
  EXPECT_FLOAT_EQ(front.Color().a, 1);
}

}  // namespace
}  // namespace shelltest
