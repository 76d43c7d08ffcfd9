// The avatar set and its hexagon view: every listed picture exists, and the view draws the pictures at its
// indexes when enabled or forced, falling back to the first picture for an index outside the set.
#include "shell/SymbolHex.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "shell/PlayerIcons.h"

namespace {

// Checks that the avatar pictures listed by PlayerIcons can be found as sprites, and that
// SymbolHex draws the ones at its stored indexes. SetPlayerIcon stores a symbol and a background
// index. Drawing happens at once when its last argument is true, and otherwise waits until the
// object is enabled again or RenewHex is called.
TEST(PlayerIconsTest, TheShippedSetListsPicturesThatAllExist) {
  engine::Scenario run;
  const PlayerIcons& icons = PlayerIcons::Instance();
  EXPECT_GE(icons.Symbols.size(), 8u);
  EXPECT_GE(icons.Backgrounds.size(), 6u);
  for (const auto* list : {&icons.Symbols, &icons.Backgrounds}) {
    for (const std::string& picture : *list) {
      EXPECT_NE(engine::Sprite::Find(picture), nullptr) << picture;
    }
  }
  EXPECT_EQ(&PlayerIcons::Instance(), &icons) << "loaded once and kept";
}

class SymbolHexTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the scenario exists before the canvas, and the
  // canvas before the hexagon placed on it.
  engine::Scenario run_;
  engine::Canvas& canvas_ = engine::Widgets::CreateCanvas("Canvas");
  SymbolHex& hex_ = SymbolHex::Create(canvas_.gameObject(), "Hex", 200);
  const PlayerIcons& icons_ = PlayerIcons::Instance();
};

TEST_F(SymbolHexTest, RedrawsWhenForcedOrEnabledAndNotOtherwise) {
  hex_.SetPlayerIcon(3, 1, true);
  EXPECT_EQ(hex_.SymbolImage()->SpriteName(), icons_.Symbols[3]);
  EXPECT_EQ(hex_.BackgroundImage()->SpriteName(), icons_.Backgrounds[1]);

  hex_.SetPlayerIcon(4, 2, false);
  EXPECT_EQ(hex_.SymbolImage()->SpriteName(), icons_.Symbols[3]) << "stored, not drawn yet";
  // Switching the object off and on is what enables the view again and draws the stored pair 4 and
  // 2.
  hex_.gameObject().SetActive(false);
  hex_.gameObject().SetActive(true);
  EXPECT_EQ(hex_.SymbolImage()->SpriteName(), icons_.Symbols[4]);
  EXPECT_EQ(hex_.BackgroundImage()->SpriteName(), icons_.Backgrounds[2]);
  hex_.SetPlayerIcon(5, 0, false);
  hex_.RenewHex();
  EXPECT_EQ(hex_.SymbolImage()->SpriteName(), icons_.Symbols[5]);
}

TEST_F(SymbolHexTest, AnIndexOutsideTheSetIsLoggedAndShowsTheFirstPicture) {
  engine::LogCapture capture;
  // One index is just past the end and the other just below zero, so both bounds are tried in one
  // call.
  hex_.SetPlayerIcon(static_cast<int>(icons_.Symbols.size()), -1, true);
  EXPECT_EQ(hex_.SymbolImage()->SpriteName(), icons_.Symbols[0]);
  EXPECT_EQ(hex_.BackgroundImage()->SpriteName(), icons_.Backgrounds[0]);
  // The text holds the set's size as a literal, so a ninth symbol would break this line although
  // the first test accepts eight or more.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Avatar symbol 8 is not among the 8"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Avatar background -1"));
  EXPECT_EQ(hex_.SymbolIndex(), static_cast<int>(icons_.Symbols.size())) << "the stored index is kept";
}

}  // namespace
