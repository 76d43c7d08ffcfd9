// The fireflies sphere: the colour its background's pixels vote for and the stored keys that keep it, and its
// fireflies wandering, diving and flying away.
#include "shell/FirefliesSphere.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "pack/PackListFixture.h"
#include "shell/Firefly.h"

namespace shelltest {
namespace {

// A fully saturated, bright colour of the hue (a fraction of the circle).
engine::Color32 OfHue(float hue) {
  // The circle is cut into six sectors. In each, one channel is full, one is zero and the third
  // rises or falls with the fraction f. Hue 0.02 gives h = 0.12, sector 0 and up = 31, so (255,
  // 31, 0); hue 0.5 gives sector 3 with f = 0, so (0, 255, 255).
  const float h = hue * 6;
  // The remainder brings hue 1 back to sector 0, the same red as hue 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const auto up = static_cast<std::uint8_t>(std::lround(255 * f));
  const auto down = static_cast<std::uint8_t>(255 - up);
  switch (sector) {
    case 0:
      return {255, up, 0, 255};
    case 1:
      return {down, 255, 0, 255};
    case 2:
      return {0, 255, up, 255};
    case 3:
      return {0, down, 255, 255};
    case 4:
      return {up, 0, 255, 255};
    default:
      return {255, 0, down, 255};
  }
}

// Six upper-case digits without a leading sign, the form in which the sphere stores and votes for
// its colours, so results compare as plain text. The alpha is left out.
std::string Hex(engine::Color32 c) {
  // Three bytes of two digits and the closing zero fill the seven characters exactly.
  char text[7];
  std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

class FirefliesSphereTest : public PackListFixture {
 protected:
  FirefliesSphereTest() {
    // Seeded before the sphere is built, so whatever the test draws from the shared generator
    // repeats from run to run.
    engine::Random::InitState(7);
    // The base fixture must already have made an object of this name, as the result is
    // dereferenced at once.
    engine::GameObject& screen = *engine::GameObject::Find("Screen");
    sphere = &FirefliesSphere::Build(screen);
    backgroundImage = &engine::Widgets::CreateImage(screen, "Background", "");
  }
  // Suits the sphere to the picture and answers the colour chosen.
  std::string Suit(const std::string& picture) {
    // The sprite goes in first because the choice depends on which picture the image holds when it
    // is called.
    backgroundImage->SetSprite(picture);
    sphere->SetSuitableColor(backgroundImage);
    return Hex(*sphere->CurrentColor());
  }
  // The order is the background's name, the colour chosen for it and the list of recent colours;
  // the tests compare against lists in this order.
  std::vector<std::string> StoredKeys() const {
    return {store->GetString(FirefliesSphere::kLastBackgroundSpriteKey),
            store->GetString(FirefliesSphere::kLastBackgroundSpriteColorKey),
            store->GetString(FirefliesSphere::kLastSphereColorsKey)};
  }
  std::vector<Firefly*> Fireflies() const {
    std::vector<Firefly*> found;
    for (engine::GameObject* child : sphere->FirefliesContainer()->gameObject().Children()) {
      // Fireflies that are on their way out can still be children of the container for the rest of
      // the frame and must not be counted.
      if (!child->IsDestroying()) {
        found.push_back(child->GetComponent<Firefly>());
      }
    }
    return found;
  }

  FirefliesSphere* sphere = nullptr;
  engine::Image* backgroundImage = nullptr;
};

TEST_F(FirefliesSphereTest, HueDistanceRunsAroundTheColourCircle) {
  // From 0.97 to 0.02 is 0.05 when the way leads over red, shorter than the 0.07 to 0.9. Plain
  // subtraction would give 0.95 and the opposite answer.
  EXPECT_LT(FirefliesSphere::HueDistance(OfHue(0.97F), OfHue(0.02F)),
            FirefliesSphere::HueDistance(OfHue(0.97F), OfHue(0.9F)));
  EXPECT_NEAR(FirefliesSphere::HueDistance(OfHue(0.97F), OfHue(0.02F)), 0.05, 0.01);
  // Half the circle is the greatest distance two hues can have.
  EXPECT_NEAR(FirefliesSphere::HueDistance(OfHue(0), OfHue(0.5F)), 0.5, 0.01);
}

TEST_F(FirefliesSphereTest, TheFewestVotesLoseFirstAndTheirPixelsGoToTheNearestLeft) {
  const std::vector<std::string> candidates{"FF0000", "00FF00", "0000FF"};
  // Red 3, green 2, blue 1: blue goes and its pixel (nearer green than red) makes green 3. Of the tie, red
  // comes first in order and goes.
  const std::vector<engine::Color32> pixels{OfHue(0),     OfHue(0.01F), OfHue(0.99F),
                                            OfHue(0.33F), OfHue(0.36F), OfHue(0.6F)};
  // The pixel of hue 0.6 lies about 0.27 from green and 0.4 from red, which is why green inherits
  // it. With red and green at 3 each, red is dropped and green is left.
  EXPECT_EQ(FirefliesSphere::Vote(candidates, pixels), "00FF00");
  // Without pixels all three tie at zero, so red goes, then green, and the last candidate remains.
  EXPECT_EQ(FirefliesSphere::Vote(candidates, {}), "0000FF");
  EXPECT_EQ(FirefliesSphere::Vote({}, pixels), std::nullopt);
}

TEST_F(FirefliesSphereTest, TheSameBackgroundTwiceReappliesTheStoredColourAndStoresNothing) {
  const std::string first = Suit("menu_background_2");
  const std::vector<std::string> stored = StoredKeys();
  // With nothing remembered before, the list of recent colours holds just the one chosen now, so
  // the second and third values are equal.
  EXPECT_EQ(stored, (std::vector<std::string>{"menu_background_2", first, first}));
  EXPECT_EQ(Suit("menu_background_2"), first);
  // Storing again would push the colour into the recent list a second time and lose the one before
  // it.
  EXPECT_EQ(StoredKeys(), stored);
}

TEST_F(FirefliesSphereTest, ANewBackgroundNeverTakesEitherOfTheTwoColoursChosenBefore) {
  std::vector<std::string> chosen;
  for (const char* picture : {"menu_background_1", "menu_background_2", "menu_background_3",
                              "menu_background_4", "menu_background_5", "menu_background_1"}) {
    // Each choice is made with the two before it excluded. The sixth picture is the first again,
    // but only the latest background is remembered, so it counts as new and its colour is chosen
    // afresh.
    chosen.push_back(Suit(picture));
  }
  for (std::size_t i = 1; i < chosen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(chosen[i], chosen[i - 1]);
    if (i >= 2) {
      EXPECT_NE(chosen[i], chosen[i - 2]);
    }
  }
  // The newest colour stands first and the list is kept at two.
  EXPECT_EQ(store->GetString(FirefliesSphere::kLastSphereColorsKey), chosen[5] + "|" + chosen[4]);
}

TEST_F(FirefliesSphereTest, APictureWithoutOpaquePixelsGivesTheLastPaletteColourNotRemembered) {
  // The recent colours are read with the newest first. After the choice C6F6FF moves to second
  // place and FF518C drops out.
  store->SetString(FirefliesSphere::kLastSphereColorsKey, "C6F6FF|FF518C");
  EXPECT_EQ(Suit("sphere_glow"), "26FF70");
  EXPECT_EQ(store->GetString(FirefliesSphere::kLastSphereColorsKey), "26FF70|C6F6FF");
}

TEST_F(FirefliesSphereTest, UnreadableStoredColoursReadAsTheDefaultsWithALogLine) {
  // The stored name matches the picture shown below, so the stored colour is to be reapplied
  // rather than a new one chosen, and its unreadable text is reached.
  store->SetString(FirefliesSphere::kLastBackgroundSpriteKey, "menu_background_1");
  store->SetString(FirefliesSphere::kLastBackgroundSpriteColorKey, "not a colour");
  store->SetString(FirefliesSphere::kLastSphereColorsKey, "zz|FF8E26");
  engine::LogCapture log;
  EXPECT_EQ(Suit("menu_background_1"), "FF8E26");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a colour"));
  // The bad entry is dropped by itself; the readable one beside it is kept.
  EXPECT_EQ(FirefliesSphere::LastColors(), std::vector<std::string>{"FF8E26"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"zz\""));
}

TEST_F(FirefliesSphereTest, StoredKeysOfAnotherKindReadAsTheDefaultsAndAreReplaced) {
  store->SetInt(FirefliesSphere::kLastBackgroundSpriteKey, 3);
  store->SetInt(FirefliesSphere::kLastSphereColorsKey, 4);
  engine::LogCapture log;
  // A number under the name's key cannot match the picture, so a new colour is chosen and all
  // three keys are written as text again.
  const std::string chosen = Suit("menu_background_1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, FirefliesSphere::kLastBackgroundSpriteKey));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, FirefliesSphere::kLastSphereColorsKey));
  EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"menu_background_1", chosen, chosen}));

  // Now the name matches but the colour is a number, so the default colour is used, as for
  // unreadable text.
  store->SetInt(FirefliesSphere::kLastBackgroundSpriteColorKey, 5);
  EXPECT_EQ(Suit("menu_background_1"), "FF8E26");
}

// The count given replaces the fireflies already there: 4 followed by 2 leaves 2, not 6.
TEST_F(FirefliesSphereTest, FirefliesAreReplacedByCountAndDrawnLargerAtTheFront) {
  sphere->SetFireflies(4);
  scenario.Step();
  ASSERT_EQ(Fireflies().size(), 4U);
  const float r = Fireflies().front()->Radius();
  // The radius is 330.6, a little inside half of 760.
  EXPECT_FLOAT_EQ(r, 0.87F * 760 / 2);
  for (int frame = 0; frame < 300; ++frame) {
    scenario.Step();
    for (const Firefly* firefly : Fireflies()) {
      const float scale = engine::RectTransform::Of(firefly->gameObject()).LocalScale().x;
      // The drawn scale is 1 + depth / 2.5, and the depth on a unit sphere runs from -1 to 1, so
      // it stays between 0.6 at the back and 1.4 at the front. The small margin allows for
      // rounding.
      ASSERT_GE(scale, 0.6F - 1e-4F);
      ASSERT_LE(scale, 1.4F + 1e-4F);
    }
  }
  sphere->SetFireflies(2);
  scenario.Step();
  EXPECT_EQ(Fireflies().size(), 2U);
  sphere->SetFireflies(0);
  scenario.Step();
  EXPECT_TRUE(Fireflies().empty());
  EXPECT_EQ(sphere->FirefliesCount(), 0);
}

TEST_F(FirefliesSphereTest, ASpherePointIsDrawnAtItsFlatPositionAndDepthScale) {
  sphere->SetFireflies(1);
  Firefly& firefly = *Fireflies().front();
  // The point has length 1, as 0.36 + 0.64 = 1, so it lies on the sphere. It is drawn at once,
  // without a frame in between: 0.6 of the radius across, and at scale 0.68 because it is at the
  // back.
  firefly.SetSpherePosition({0.6F, 0, -0.8F});
  const engine::RectTransform& rect = engine::RectTransform::Of(firefly.gameObject());
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0.6F * firefly.Radius());
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(rect.LocalScale().x, 1 - 0.8F / 2.5F);
}

TEST_F(FirefliesSphereTest, ADivingFireflyHeadsInsideWithItsTailAndThenWandersAgain) {
  sphere->SetFireflies(1);
  Firefly& firefly = *Fireflies().front();
  // This point lies on the rim, a full radius from the middle on screen, so a distance below 0.75
  // of the radius later can only come from moving inward.
  firefly.SetSpherePosition({1, 0, 0});
  firefly.MoveInsideSphere();
  scenario.Step();
  const auto* tail = firefly.GetComponentInChildren<engine::ParticleSystem>();
  EXPECT_TRUE(tail->IsPlaying());
  // This stops shortly before the dive ends; 0.2 seconds later the tail must have stopped.
  scenario.RunFor(1.65);
  EXPECT_LT(engine::RectTransform::Of(firefly.gameObject()).AnchoredPosition().Length(),
            0.75F * firefly.Radius());
  scenario.RunFor(0.2);
  EXPECT_FALSE(tail->IsPlaying());
}

TEST_F(FirefliesSphereTest, ReleasedFirefliesSpiralOutShrinkAndAreGoneTwoSecondsLater) {
  sphere->SetFireflies(3);
  scenario.Step();
  Firefly& firefly = *Fireflies().front();
  const engine::RectTransform& rect = engine::RectTransform::Of(firefly.gameObject());
  // The flight is measured from where the firefly happens to be at its release, so that distance
  // is taken first.
  const float start = rect.AnchoredPosition().Length();
  sphere->ReleaseFireflies();
  EXPECT_TRUE(sphere->GetComponent<engine::Animator>()->IsInState("HideForAWhile"));
  scenario.Step(30);
  const float target = 15 * 760 / 2.0F;
  // Thirty frames are half a second of a flight of 3.1 seconds. (0.5 / 3.1) to the power 1.5 is
  // about 0.065, so the firefly has covered some 6.5 percent of the way to the target at 5700: it
  // starts slowly and speeds up.
  EXPECT_NEAR(rect.AnchoredPosition().Length(), start + (target - start) * std::pow(0.5F / 3.1F, 1.5F), 1.0);
  scenario.Step(31);
  // Just over a second after the release the firefly has shrunk to nothing, yet its object still
  // exists.
  EXPECT_NEAR(rect.LocalScale().x, 0, 1e-4);
  EXPECT_EQ(Fireflies().size(), 3U);
  // The references to the firefly and its rectangle must not be used past this point, as their
  // objects are destroyed during this run.
  scenario.RunFor(2.1);
  EXPECT_TRUE(Fireflies().empty());
}

}  // namespace
}  // namespace shelltest
