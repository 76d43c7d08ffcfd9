// One row of the tournament leaderboard: a participant's avatar, name, place and stars, the prize of a
// rewarded place, and the player's colours.
#pragma once

#include <array>
#include <string>

#include "TournamentMeta/TournamentPlayerData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Palette.h"
#include "engine/Text.h"
#include "shell/SymbolHex.h"

class LeaderbordTile : public engine::Component {
 public:
  static constexpr float kHeight = 120;

  // A row under `parent`; valid while the parent lives.
  static LeaderbordTile& Create(engine::GameObject& parent, std::string name);

  void Init(const TournamentPlayerData& participant);

  const SymbolHex& Avatar() const { return *_symbolHex; }
  const engine::Text& NameText() const { return *_name; }
  const engine::Text& PlaceText() const { return *_place; }
  const engine::Text& StarsText() const { return *_stars; }
  const engine::Image& Background() const { return *_background; }
  const engine::Image& Outline() const { return *_outline; }
  const engine::Image& StarBackground() const { return *_starBackground; }
  const engine::Image& StarOutline() const { return *_starOutline; }
  // The prize objects of places 1, 2 and 3, then the small one.
  const engine::GameObject& Prize(int index) const { return *_prizes[static_cast<std::size_t>(index)]; }
  const engine::Text& PrizeText(int index) const { return *_prizeTexts[static_cast<std::size_t>(index)]; }

  static constexpr engine::Color kDefaultBackground = engine::palette::kTile;
  static constexpr engine::Color kPlayerBackground = engine::palette::Rgb(0xFBE6A2);
  static constexpr engine::Color kPlayerOutline = engine::palette::kOrange;
  static constexpr engine::Color kStarBackground = engine::palette::Rgb(0xE4DDF3);

 private:
  engine::Handle<SymbolHex> _symbolHex;
  engine::Handle<engine::Text> _name;
  engine::Handle<engine::Text> _place;
  engine::Handle<engine::Text> _stars;
  engine::Handle<engine::Image> _background;
  engine::Handle<engine::Image> _outline;
  engine::Handle<engine::Image> _starBackground;
  engine::Handle<engine::Image> _starOutline;
  std::array<engine::Handle<engine::GameObject>, 4> _prizes;
  std::array<engine::Handle<engine::Text>, 4> _prizeTexts;
  bool _avatarShown = false;
};
