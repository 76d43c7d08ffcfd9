// Tests of the HTML colour notation: the four hexadecimal forms, names, and texts that are no colour.
#include "engine/ColorUtility.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::ColorUtility;

TEST(ColorUtilityTest, ReadsTheHexadecimalFormsAndNames) {
  struct Case {
    const char* text;
    Color color;
  };
  // Two digits give a channel over 255, so 80 is 128 / 255; a single digit is doubled, so 8
  // becomes 88, which is 136 / 255. Without alpha digits the colour is opaque.
  const Case cases[] = {
      {"#FF8000", {1.0F, 128 / 255.0F, 0.0F, 1.0F}}, {"#ff800080", {1.0F, 128 / 255.0F, 0.0F, 128 / 255.0F}},
      {"#F80", {1.0F, 136 / 255.0F, 0.0F, 1.0F}},    {"#F808", {1.0F, 136 / 255.0F, 0.0F, 136 / 255.0F}},
      {"#000000", {0.0F, 0.0F, 0.0F, 1.0F}},         {"red", {1.0F, 0.0F, 0.0F, 1.0F}},
      {"White", {1.0F, 1.0F, 1.0F, 1.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color));
    EXPECT_EQ(color, c.color);
  }
}

TEST(ColorUtilityTest, TextsThatAreNoColourLeaveTheColourUnchanged) {
  // Five and seven digits fit none of the forms, and "reddish" shows that a name at the start of a
  // longer text is not enough.
  for (const char* text : {"", "#", "000000", "#12345", "#1234567", "#GG0000", "#FF00 0", "reddish", "0"}) {
    SCOPED_TRACE(text);
    // The preset values show up even a partial write by a failed parse.
    Color color{0.25F, 0.5F, 0.75F, 1.0F};
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
    EXPECT_EQ(color, (Color{0.25F, 0.5F, 0.75F, 1.0F}));
  }
}

}  // namespace
