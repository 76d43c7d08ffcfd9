// One lane of the race popup: a participant's avatar, name and levels, a strip that grows with the levels
// solved, its medal while the race runs, and once it is decided the end tile with the prize and, on the
// player's lane, the claim.
#pragma once

#include <array>
#include <string>

#include "BeeMeta/BeePlayerData.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "shell/SymbolHex.h"

class RacingBeeUnit : public engine::Component {
 public:
  static constexpr float kLaneWidth = 800;
  static constexpr float kLaneHeight = 140;
  static constexpr double kStripSeconds = 1.2;
  static constexpr double kShrinkSeconds = 0.5;
  static constexpr float kClaimBlockSeconds = 4;
  static constexpr std::string_view kRewardPurpose = "bee_race_reward";

  // A lane `kLaneWidth` wide under `parent`; valid while the parent lives.
  static RacingBeeUnit& Create(engine::GameObject& parent, std::string name);
  // Coins for a 0-based place: 200, 100 and 50 for the first three, else 0.
  static int Prize(int place);

  void SetUnitInfo(const BeePlayerData& data);
  void SetPlace(int place);
  // Pays the place's prize once, then closes the race and its popup (which offers a new race).
  void Claim(int place);

  const BeePlayerData& Data() const { return _data; }
  const engine::Text& NameText() const { return *_nameText; }
  const engine::Text& LevelsText() const { return *_levelsText; }
  const engine::RectTransform& Strip() const { return _progressStrip->rectTransform(); }
  const engine::RectTransform& Tile() const { return _tileImage->rectTransform(); }
  const engine::Image& Medal() const { return *_medalImage; }
  const engine::Image& EndMedal() const { return *_endMedalImage; }
  const engine::Image& EndPrize() const { return *_endPrizeImage; }
  const engine::GameObject& Glow() const { return *_glowObject; }
  const engine::GameObject& EndTile() const { return *_endTile; }
  const engine::GameObject& EndGlow() const { return *_endGlowObject; }
  const engine::GameObject& ClaimButton() const { return _claimButton->gameObject(); }
  const engine::Image& LevelCloud() const { return *_levelCloudImage; }
  float MediumTileWidth() const { return _mediumTileWidth; }
  float LargeTileWidth() const { return _largeTileWidth; }

 protected:
  void Start() override;

 private:
  engine::Routine GrowStrip();
  engine::Routine RunClaim(int place);
  void SetTileWidth(float width);

  engine::Handle<engine::Text> _nameText;
  engine::Handle<SymbolHex> _symbolHex;
  engine::Handle<engine::Text> _levelsText;
  engine::Handle<engine::Image> _progressStrip;
  engine::Handle<engine::Image> _medalImage;
  engine::Handle<engine::GameObject> _glowObject;
  std::array<std::string, 5> _medalSprites;
  engine::Handle<engine::Image> _tileImage;
  float _mediumTileWidth = 0;
  float _largeTileWidth = 0;
  std::string _playerTileSprite;
  engine::Handle<engine::GameObject> _endTile;
  engine::Handle<engine::Image> _endMedalImage;
  engine::Handle<engine::Image> _endPrizeImage;
  std::array<std::string, 3> _prizeSprites;
  engine::Handle<engine::GameObject> _endGlowObject;
  engine::Handle<engine::Button> _claimButton;
  engine::Handle<engine::Image> _levelCloudImage;
  std::string _playerCloudSprite;
  BeePlayerData _data;
  bool _claiming = false;
};
