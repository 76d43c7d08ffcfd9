// Internal: greedy line breaking over words, with inline sprite tags as unbreakable pieces of words.
#include "engine/detail/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/Sprite.h"
#include "engine/detail/Fonts.h"

namespace engine::detail {
namespace {

// A piece of a word: text in one colour, or a sprite.
struct Piece {
  std::string text;
  // A non-empty name is what marks a sprite piece; SplitWords and BuildLine tell the two kinds
  // apart by this field alone.
  std::string sprite;
  // Unset for text outside any colour span, and for sprites, which take no colour.
  std::optional<Color> color;
};

// A word (pieces with no space between), with the line breaks and the spaces before it.
struct Word {
  std::vector<Piece> pieces;
  // LayOutText finishes one line per break before it places the word: in "a\n\nb" the word b has
  // 2, which leaves an empty line between the two.
  int breaksBefore = 0;
  int spacesBefore = 0;
};

// The sprite name of a tag starting at `at` ("<sprite name=coin>", "<sprite name=\"coin\">"), and the tag's
// length; empty when no such tag starts there.
std::optional<std::pair<std::string, std::size_t>> SpriteTag(std::string_view text, std::size_t at) {
  constexpr std::string_view kOpen = "<sprite name=";
  if (text.compare(at, kOpen.size(), kOpen) != 0) {
    return std::nullopt;
  }
  // The first '>' ends the tag, quoted or not, so a sprite name cannot contain one.
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view name = text.substr(at + kOpen.size(), close - at - kOpen.size());
  // The size check keeps a lone quote character from being taken as both the opening and the
  // closing quote.
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) {
    name = name.substr(1, name.size() - 2);
  }
  // An empty name would make the piece look like text, so such a tag is refused and its characters
  // are shown as written.
  if (name.empty()) {
    return std::nullopt;
  }
  // The length counts the '>' too: "<sprite name=coin>" at 0 has it at 17, which gives 18.
  return std::pair{std::string(name), close - at + 1};
}

// The colour of a tag "<color=#RRGGBB>" starting at `at`, and the tag's length; empty when none starts there.
std::optional<std::pair<Color, std::size_t>> ColorTag(std::string_view text, std::size_t at) {
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::size_t kDigits = 6;
  // The '>' must stand at offset 8 + 6 = 14 from the tag's start; the bounds test comes first so
  // that it is not read past the end of the text.
  if (text.compare(at, kOpen.size(), kOpen) != 0 || at + kOpen.size() + kDigits >= text.size() ||
      text[at + kOpen.size() + kDigits] != '>') {
    return std::nullopt;
  }
  std::uint32_t rgb = 0;
  for (std::size_t i = 0; i < kDigits; ++i) {
    const char c = text[at + kOpen.size() + i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) {
      return std::nullopt;
    }
    // Each digit shifts the earlier ones up by four bits. "FF8000" ends as 0xFF8000: red 255/255 =
    // 1, green 128/255, about 0.5, and blue 0.
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
  }
  const Color color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0F,
                    static_cast<float>((rgb >> 8) & 0xFF) / 255.0F, static_cast<float>(rgb & 0xFF) / 255.0F,
                    1};
  return std::pair{color, kOpen.size() + kDigits + 1};
}

constexpr std::string_view kColorClose = "</color>";

// Scans the text once, gathering a word in `current` together with the breaks and spaces that came
// before it. What matches no tag is kept as literal characters. Trailing spaces with no break
// before them belong to no word and are dropped.
std::vector<Word> SplitWords(std::string_view text) {
  std::vector<Word> words;
  Word current;
  bool inWord = false;
  std::vector<Color> colors;  // the open colour spans, innermost last
  auto finish = [&] {
    // Outside a word nothing is pushed and `current` keeps its counts, so a run of spaces or
    // breaks adds up for the next word.
    if (inWord) {
      words.push_back(std::move(current));
      current = Word{};
      inWord = false;
    }
  };
  auto textPiece = [&]() -> std::string& {
    const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    // Characters in a row share one piece; a new one starts after a sprite or when the innermost
    // colour has changed.
    if (current.pieces.empty() || !current.pieces.back().sprite.empty() ||
        current.pieces.back().color != color) {
      current.pieces.push_back({{}, {}, color});
    }
    return current.pieces.back().text;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      finish();
      ++current.breaksBefore;
      // Spaces on the line that just ended must not indent the next one: in "a  \nb" the word b
      // starts at the left edge.
      current.spacesBefore = 0;
      ++i;
    } else if (c == ' ') {
      finish();
      ++current.spacesBefore;
      ++i;
    } else if (auto open = ColorTag(text, i)) {
      // A colour tag neither ends nor starts a word, so "ab<color=#FF0000>cd" is one word of two
      // pieces and cannot wrap in the middle.
      colors.push_back(open->first);
      i += open->second;
    } else if (!colors.empty() && text.compare(i, kColorClose.size(), kColorClose) == 0) {
      colors.pop_back();
      i += kColorClose.size();
    } else if (auto tag = SpriteTag(text, i)) {
      inWord = true;
      current.pieces.push_back({{}, tag->first, std::nullopt});
      i += tag->second;
    } else {
      inWord = true;
      textPiece().push_back(c);
      ++i;
    }
  }
  if (current.breaksBefore > 0) {
    inWord = true;  // a trailing line break still ends in an empty line
  }
  finish();
  return words;
}

// Scales the sprite to the font size in height and keeps its aspect ratio: 32 × 16 at font size 20
// is 40 wide. An unknown sprite, or one without height, takes a square.
float SpriteWidth(const std::string& name, float fontSize) {
  const Sprite* sprite = Sprite::Find(name);
  if (sprite == nullptr || sprite->Size().y <= 0) {
    return fontSize;
  }
  return fontSize * sprite->Size().x / sprite->Size().y;
}

float PieceWidth(const Piece& piece, float fontSize, bool bold) {
  return piece.sprite.empty() ? Fonts::Width(piece.text, fontSize, bold)
                              : SpriteWidth(piece.sprite, fontSize);
}

// Joins a line's words into runs (text merged across spaces, sprites apart) and measures them; a line that
// a wrap began drops the spaces before its first word.
TextLayoutLine BuildLine(const std::vector<const Word*>& words, bool wrapped, float fontSize, bool bold) {
  TextLayoutLine line;
  std::string pending;
  std::optional<Color> pendingColor;
  // Closes the text gathered so far as one run in `pendingColor`; with nothing pending it adds no
  // run.
  auto flush = [&] {
    if (!pending.empty()) {
      line.runs.push_back({pending, {}, 0, Fonts::Width(pending, fontSize, bold), pendingColor});
      pending.clear();
    }
  };
  for (std::size_t w = 0; w < words.size(); ++w) {
    if (w > 0 || !wrapped) {
      // Spaces join the text before the word, so they take the preceding colour when the word
      // brings a new one.
      pending.append(static_cast<std::size_t>(words[w]->spacesBefore), ' ');
    }
    for (const Piece& piece : words[w]->pieces) {
      if (piece.sprite.empty()) {
        if (piece.color != pendingColor) {
          // The old text must go out first, since flush stamps it with the colour that the next
          // line replaces.
          flush();
          pendingColor = piece.color;
        }
        pending += piece.text;
      } else {
        flush();
        line.runs.push_back({{}, piece.sprite, 0, SpriteWidth(piece.sprite, fontSize), std::nullopt});
      }
    }
  }
  flush();
  float x = 0;
  for (TextLayoutRun& run : line.runs) {
    run.x = x;
    x += run.width;
  }
  line.width = x;
  return line;
}

}  // namespace

TextLayout LayOutText(std::string_view text, float fontSize, bool bold, float lineSpacing, float wrapWidth) {
  TextLayout layout;
  layout.text = std::string(text);
  layout.fontSize = fontSize;
  layout.bold = bold;
  layout.lineSpacing = lineSpacing;
  layout.wrapWidth = wrapWidth;
  layout.fontHeight = Fonts::Height(fontSize, bold);
  layout.lineHeight = layout.fontHeight * lineSpacing;
  // Empty text has no lines and so a height of 0, but the settings and font measures above are
  // already filled in.
  if (text.empty()) {
    return layout;
  }
  const float spaceWidth = Fonts::Width(" ", fontSize, bold);
  const std::vector<Word> words = SplitWords(text);
  // Points into `words`, which must therefore stay unchanged until the last line is built.
  std::vector<const Word*> line;
  bool wrapped = false;
  float lineWidth = 0;
  auto finishLine = [&](bool byWrap) {
    // Built with the flag of the line being finished; `wrapped` is set afterwards because it
    // describes the line that follows.
    layout.lines.push_back(BuildLine(line, wrapped, fontSize, bold));
    line.clear();
    lineWidth = 0;
    wrapped = byWrap;
  };
  for (const Word& word : words) {
    for (int b = 0; b < word.breaksBefore; ++b) {
      finishLine(false);
    }
    float wordWidth = 0;
    for (const Piece& piece : word.pieces) {
      wordWidth += PieceWidth(piece, fontSize, bold);
    }
    float spaces = spaceWidth * static_cast<float>(word.spacesBefore);
    // A space of 5 and a word of 40 after 60 make 105, so at a wrap width of 100 the word moves
    // down and starts a line of 40. Testing for an empty line lets an overlong word stay where it
    // is, with no empty line put before it.
    if (wrapWidth > 0 && !line.empty() && lineWidth + spaces + wordWidth > wrapWidth) {
      finishLine(true);
      spaces = 0;
    } else if (line.empty() && wrapped) {
      spaces = 0;
    }
    lineWidth += spaces + wordWidth;
    line.push_back(&word);
  }
  // Closes the line still being gathered, so text that is not empty gives at least one line, even
  // if it holds nothing but spaces.
  finishLine(false);
  for (const TextLayoutLine& built : layout.lines) {
    layout.width = std::max(layout.width, built.width);
  }
  return layout;
}

}  // namespace engine::detail
