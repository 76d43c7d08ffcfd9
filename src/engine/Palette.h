// The look's colours, defined once: the backdrop, tiles and letters, the found-word colours and the
// interface's accents. Screens and a colours manager take their colours from here.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Color.h"

namespace engine::palette {

// 0xRRGGBB as a colour.
constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
          static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}

inline constexpr Color kBackgroundTop = Rgb(0x2B3A67);     // the backdrop's gradient, top
inline constexpr Color kBackgroundBottom = Rgb(0x4B3F72);  // and bottom
inline constexpr Color kTile = Rgb(0xF4EFE6);              // a letter tile at rest
inline constexpr Color kLetter = Rgb(0x3A3550);            // letters on resting tiles
inline constexpr Color kLetterOnColor = Rgb(0x2B2B3A);     // letters on found-word colours
inline constexpr Color kSelectedTile = Rgb(0xFFFFFF);      // a tile of the word being dragged
inline constexpr Color kSelectedLetter = Rgb(0x4B3F72);
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kTextLight = Rgb(0xE8E8F5);  // masked words, captions on the backdrop

// Found words take these in turn.
inline constexpr std::array<Color, 6> kFoundWordColors{Rgb(0xF6C945), Rgb(0x6CC6A3), Rgb(0x7FA8F5),
                                                       Rgb(0xF28C8C), Rgb(0xB890F0), Rgb(0xF5A65B)};
inline constexpr Color kYellow = kFoundWordColors[0];
inline constexpr Color kGreen = kFoundWordColors[1];
inline constexpr Color kBlue = kFoundWordColors[2];
inline constexpr Color kRed = kFoundWordColors[3];
inline constexpr Color kViolet = kFoundWordColors[4];
inline constexpr Color kOrange = kFoundWordColors[5];

inline constexpr Color kBoard = Rgb(0xFFFFFF, 0.08F);          // the board's panel on the backdrop
inline constexpr Color kChip = Rgb(0xFFFFFF, 0.11F);           // masked word chips, light buttons
inline constexpr Color kHeaderChip = Rgb(0xFFFFFF, 0.13F);     // the back button
inline constexpr Color kCounter = Rgb(0x000000, 0.25F);        // the coin counter's pill
inline constexpr Color kDarkCard{0.16F, 0.14F, 0.28F, 0.92F};  // the plant screen's panels and side tiles
inline constexpr Color kBadge = kRed;                          // count badges on buttons

}  // namespace engine::palette
