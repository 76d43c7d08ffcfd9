// Text layout: line breaks at the width, kept words, explicit breaks, inline sprite tags, and the sizes a
// text reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/Log.h"
#include "engine/detail/Fonts.h"
#include "engine/detail/TextLayout.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// Each line's runs, text runs as they are and sprites as [name].
std::vector<std::string> Lines(const detail::TextLayout& layout) {
  std::vector<std::string> lines;
  for (const detail::TextLayoutLine& line : layout.lines) {
    std::string shown;
    for (const detail::TextLayoutRun& run : line.runs) {
      // Positions, widths and colours are left out, so tests that care about them read the runs
      // themselves.
      shown += run.sprite.empty() ? run.text : "[" + run.sprite + "]";
    }
    lines.push_back(shown);
  }
  return lines;
}

using Strings = std::vector<std::string>;

TEST(TextLayoutTest, ColourTagsColourTheirSpanAndAreNotShown) {
  Scenario scenario;
  // The last argument is the width to wrap at, and 0 means no limit.
  const auto layout = detail::LayOutText("Make the word <color=#FF00B8>TIME</color> now", 40, true, 1, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  const std::vector<detail::TextLayoutRun>& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Make the word ");
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "TIME ");  // the space before the next word keeps the span's colour unseen
  ASSERT_TRUE(runs[1].color.has_value());
  EXPECT_FLOAT_EQ(runs[1].color->r, 1);
  EXPECT_FLOAT_EQ(runs[1].color->g, 0);
  // B8 in hexadecimal is 11 * 16 + 8 = 184, and channels are scaled from 0..255 to 0..1.
  EXPECT_FLOAT_EQ(runs[1].color->b, 184.0F / 255);
  EXPECT_EQ(runs[2].text, "now");
  EXPECT_FALSE(runs[2].color.has_value());
  // An unclosed span runs to the end; a malformed tag, or a closing tag with none open, is plain text.
  EXPECT_EQ(Lines(detail::LayOutText("<color=#00FF00>green", 40, false, 1, 0)), Strings{"green"});
  // Five digits do not make a colour, so the opening tag is shown as text. That leaves the closing
  // tag with nothing to close, and it is shown too.
  EXPECT_EQ(Lines(detail::LayOutText("<color=#00FF0>x</color>", 40, false, 1, 0)),
            Strings{"<color=#00FF0>x</color>"});
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAtTheWidthAndAtLineBreaks) {
  Scenario scenario;
  const float size = 40;
  // Measured with the same size and style as the layouts below, so the limit fits the font
  // whatever its metrics are.
  const float threeWords = detail::Fonts::Width("Найди все слова", size, false);

  // One unit to spare keeps rounding from pushing the third word down, and is too little for a
  // space and a fourth word.
  const auto wrapped = detail::LayOutText("Найди все слова на поле", size, false, 1, threeWords + 1);
  const auto unwrapped = detail::LayOutText("Найди все слова на поле", size, false, 1, 0);
  // Two line breaks in a row leave an empty line between them, the double space is kept, and the
  // break at the end opens one more empty line: four lines in all.
  const auto broken = detail::LayOutText("one\n\ntwo  three\n", size, false, 1, 0);
  // A word that does not fit beside its neighbours gets a line of its own and is not cut, even
  // when it is wider than the limit.
  const auto longWord = detail::LayOutText("a Supercalifragilistic b", size, false, 1, 100);

  EXPECT_EQ(Lines(wrapped), (Strings{"Найди все слова", "на поле"}));
  // The space at which the line was broken does not count towards the width.
  EXPECT_FLOAT_EQ(wrapped.width, threeWords);
  EXPECT_EQ(Lines(unwrapped), (Strings{"Найди все слова на поле"}));
  EXPECT_EQ(Lines(broken), (Strings{"one", "", "two  three", ""}));
  EXPECT_EQ(Lines(longWord), (Strings{"a", "Supercalifragilistic", "b"}));
  EXPECT_GT(wrapped.lineHeight, size);
  EXPECT_FLOAT_EQ(wrapped.Height(), 2 * wrapped.lineHeight);
}

TEST(TextLayoutTest, SpriteTagsBecomeRunsAsWideAsTheSpriteAtTheFontSize) {
  Scenario scenario;
  // Names are accepted with and without quotes, while a tag the layout does not know stays text.
  // The four runs are "+25 ", the two sprites and " <b>".
  const auto layout = detail::LayOutText("+25 <sprite name=coin><sprite name=\"star\"> <b>", 50, true, 1, 0);

  ASSERT_EQ(layout.lines.size(), 1U);
  EXPECT_EQ(Lines(layout), (Strings{"+25 [coin][star] <b>"}));
  const auto& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 4U);
  EXPECT_FLOAT_EQ(runs[1].width, 50);  // coin.svg is square
  // Neighbouring sprites touch: the second begins where the first ends.
  EXPECT_FLOAT_EQ(runs[2].x, runs[1].x + runs[1].width);
}

TEST(TextLayoutTest, AMissingInlineSpriteIsLoggedOnceAndKeepsItsPlace) {
  Scenario scenario;
  LogCapture log;
  // A sprite that cannot be found takes a square of the font size, here 40, so the text after it
  // does not move up into its place.
  const auto first = detail::LayOutText("<sprite name=nothing-here> x", 40, false, 1, 0);
  const auto second = detail::LayOutText("<sprite name=nothing-here>", 40, false, 1, 0);

  EXPECT_FLOAT_EQ(first.lines[0].runs[0].width, 40);
  // Both layouts ask for the same missing name, but the log holds one line: a text laid out again
  // and again does not flood it.
  EXPECT_EQ(log.Lines().size(), 1U);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing-here"));
}

TEST(TextLayoutTest, ATextReportsItsUnwrappedWidthAndItsWrappedHeight) {
  InterfaceFixture ui;
  Text& text = Widgets::CreateText(ui.Root(), "Text", "one two three four", {.fontSize = 40});
  const float oneLine = detail::Fonts::Height(40, true);
  // Wide enough for three words and one unit more, so "four" wraps and the height is that of two
  // lines.
  text.rectTransform().SetSizeDelta({detail::Fonts::Width("one two three", 40, true) + 1, 100});

  // The preferred width ignores the rectangle and measures all four words on one line.
  EXPECT_FLOAT_EQ(text.PreferredWidth(), detail::Fonts::Width("one two three four", 40, true));
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * oneLine);
  text.SetWrap(false);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), oneLine);
  text.SetText("");
  // An empty text takes no height at all, not the height of one empty line.
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 0);
}

}  // namespace
}  // namespace engine
