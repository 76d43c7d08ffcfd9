// The letter-by-letter reveal: letters of UTF-8 and sprite tags, the pace on unscaled time and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "engine/Text.h"
#include "engine/TextReveal.h"
#include "engine/Time.h"

namespace engine {
namespace {

TEST(TextRevealTest, ASpriteTagAndAMultiByteLetterEachCountAsOneLetter) {
  // Ж takes two bytes in UTF-8, so stepping byte by byte would split it and leave invalid text on
  // the label. These 23 bytes make four letters.
  EXPECT_EQ(TextReveal::Letters("Жa<sprite name=coin>!"),
            (std::vector<std::string>{"Ж", "a", "<sprite name=coin>", "!"}));
  EXPECT_EQ(TextReveal::Letters("<sprite name=coin"), (std::vector<std::string>{"<sprite name=coin"}))
      << "an unclosed tag runs to the end rather than being cut";
  EXPECT_TRUE(TextReveal::Letters("").empty());
}

TEST(TextRevealTest, TheTextGrowsAtItsPaceEvenWhenTheGameIsPausedAndEndsWithTheWholeText) {
  Scenario run;
  GameObject& object = GameObject::Create("Message");
  Text& label = object.AddComponent<Text>();
  label.SetText("Привет <sprite name=coin>");
  TextReveal& reveal = object.AddComponent<TextReveal>();
  reveal.SetLabel(&label);
  // One letter takes 0.25 s. After 0.6 s two are due (0.6 * 4 = 2.4), and the whole text of eight,
  // namely six letters, a space and the sprite, needs 2 s, which the 2.1 s run below covers.
  reveal.SetLettersPerSecond(4);
  int revealed = 0;
  Subscription done = reveal.OnRevealed().Subscribe([&] { ++revealed; });
  Time::SetTimeScale(0);
  reveal.Reveal();
  EXPECT_EQ(label.GetText(), "");
  run.RunFor(0.6);
  EXPECT_EQ(label.GetText(), "Пр");
  run.RunFor(1.5);
  EXPECT_EQ(label.GetText(), "Привет <sprite name=coin>");
  EXPECT_FALSE(reveal.IsRevealing());
  EXPECT_EQ(revealed, 1);
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
