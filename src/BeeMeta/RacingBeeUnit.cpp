// A race lane's look, its strip, its decided form and the prize claim.
#include "BeeMeta/RacingBeeUnit.h"

#include <algorithm>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/RaceDialog.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimator.h"
#include "shell/TouchBlocker.h"

namespace {

namespace pal = engine::palette;

// Left edge shared by the progress strip, the nickname and the claim button, just right of the
// avatar.
constexpr float kStripStart = 150;
// Width of the strip with no level solved; GrowStrip reads it back from the widget as its base.
constexpr float kStripWidth = 120;

}  // namespace

RacingBeeUnit& RacingBeeUnit::Create(engine::GameObject& parent, std::string name) {
  engine::RectTransform& lane = engine::Widgets::CreateElement(parent, std::move(name));
  lane.SetSizeDelta({kLaneWidth, kLaneHeight});
  RacingBeeUnit& unit = lane.gameObject().AddComponent<RacingBeeUnit>();
  // Used only in the decided form: a prized opponent's tile gets the medium width, and the
  // player's starts large and shrinks to medium during the claim. While the race runs, the tile
  // keeps the narrower width set below.
  unit._mediumTileWidth = kLaneWidth - 20;
  unit._largeTileWidth = kLaneWidth + 40;
  unit._playerTileSprite = "lane_player";
  unit._playerCloudSprite = "cloud_player";
  unit._medalSprites = {"medal_1", "medal_2", "medal_3", "medal_4", "medal_5"};
  unit._prizeSprites = {"prize_1", "prize_2", "prize_3"};

  engine::Image& tile = engine::Widgets::CreateImage(lane.gameObject(), "Tile", "lane");
  tile.SetType(engine::ImageType::Sliced);
  tile.rectTransform().Place({0, 0.5F}, {0, 0}, {kLaneWidth - 60, kLaneHeight - 14});
  // With the pivot on the left edge, a change of width moves only the right edge.
  tile.rectTransform().SetPivot({0, 0.5F});
  unit._tileImage = &tile;

  // Inside the tile, so it follows the tile's width.
  engine::Image& endTile = engine::Widgets::CreateImage(tile.gameObject(), "End tile", "lane");
  endTile.SetType(engine::ImageType::Sliced);
  endTile.rectTransform().Stretch(0, 0, 0, 0);
  endTile.SetColor(pal::Rgb(0xFFFFFF, 0.35F));
  // This and the other end widgets stay hidden until SetPlace finds the race finished.
  endTile.gameObject().SetActive(false);
  unit._endTile = &endTile.gameObject();

  engine::Image& strip = engine::Widgets::CreatePanel(lane.gameObject(), "Progress", pal::kYellow, "pill");
  strip.SetRaycastTarget(false);
  strip.rectTransform().Place({0, 0.5F}, {kStripStart, -38}, {kStripWidth, 26});
  // GrowStrip changes only the width, so the left pivot makes the strip grow to the right.
  strip.rectTransform().SetPivot({0, 0.5F});
  unit._progressStrip = &strip;

  SymbolHex& hex = SymbolHex::Create(lane.gameObject(), "Avatar", 118);
  engine::RectTransform::Of(hex.gameObject()).Place({0, 0.5F}, {16, 0}, {118, 118});
  unit._symbolHex = &hex;

  engine::Text& nickname = engine::Widgets::CreateText(
      lane.gameObject(), "Name", "",
      {.fontSize = 40, .color = pal::kLetter, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  nickname.rectTransform().Place({0, 0.5F}, {kStripStart, 22}, {280, 60});
  unit._nameText = &nickname;

  engine::Image& cloud = engine::Widgets::CreateImage(lane.gameObject(), "Level cloud", "cloud");
  cloud.rectTransform().Place({1, 0.5F}, {-230, 0}, {130, 84});
  unit._levelCloudImage = &cloud;
  engine::Text& levels = engine::Widgets::CreateText(cloud.gameObject(), "Levels", "",
                                                     {.fontSize = 34, .color = pal::kLetter, .wrap = false});
  levels.rectTransform().Stretch();
  unit._levelsText = &levels;

  engine::Image& glow = engine::Widgets::CreateImage(lane.gameObject(), "Glow", "sphere_glow");
  glow.rectTransform().Place({1, 0.5F}, {-100, 0}, {170, 170});
  glow.SetRaycastTarget(false);
  unit._glowObject = &glow.gameObject();
  engine::Image& medal = engine::Widgets::CreateImage(lane.gameObject(), "Medal", "medal_5");
  medal.rectTransform().Place({1, 0.5F}, {-100, 0}, {100, 100});
  unit._medalImage = &medal;

  engine::Image& endGlow = engine::Widgets::CreateImage(lane.gameObject(), "End glow", "sphere_glow");
  endGlow.rectTransform().Place({1, 0.5F}, {-100, 0}, {190, 190});
  endGlow.SetRaycastTarget(false);
  endGlow.gameObject().SetActive(false);
  unit._endGlowObject = &endGlow.gameObject();
  engine::Image& endPrize = engine::Widgets::CreateImage(lane.gameObject(), "End prize", "prize_1");
  endPrize.rectTransform().Place({1, 0.5F}, {-100, 0}, {110, 110});
  endPrize.gameObject().SetActive(false);
  unit._endPrizeImage = &endPrize;
  engine::Image& endMedal = engine::Widgets::CreateImage(lane.gameObject(), "End medal", "medal_5");
  endMedal.rectTransform().Place({0, 0.5F}, {150, -30}, {64, 64});
  endMedal.gameObject().SetActive(false);
  unit._endMedalImage = &endMedal;

  engine::Button& claim =
      engine::Widgets::CreateButton(lane.gameObject(), "Claim", engine::Localization::Translate("take"),
                                    {.sprite = "pill", .color = pal::kGreen, .label = {.fontSize = 34}});
  engine::RectTransform::Of(claim.gameObject()).Place({0, 0.5F}, {kStripStart, -34}, {170, 64});
  claim.gameObject().SetActive(false);
  unit._claimButton = &claim;
  return unit;
}

// Takes a 0-based place. Place 2 pays 50, while place 3 or a negative place pays 0. The race
// popup's prize labels repeat these amounts.
int RacingBeeUnit::Prize(int place) {
  switch (place) {
    case 0:
      return 200;
    case 1:
      return 100;
    case 2:
      return 50;
    default:
      return 0;
  }
}

// The record is stored before SetPlace is called, because SetPlace reads _data.IsPlayer to choose
// the decided look. GrowStrip later takes the level count from the same record.
void RacingBeeUnit::SetUnitInfo(const BeePlayerData& data) {
  if (data.IsPlayer) {
    _levelCloudImage->SetSprite(_playerCloudSprite);
  }
  _nameText->SetText(data.PlayerInfo.Name);
  _levelsText->SetText(lang::Format("{0}/{1}", data.LevelsFinished, BeeMetaManager::LevelToReach()));
  _symbolHex->SetPlayerIcon(data.PlayerInfo.Symbol, data.PlayerInfo.Background, true);
  _data = data;
  SetPlace(data.CurrentPlace);
}

// Shows the place in one of two forms. While the race runs, only the medal and its glow change.
// Once it is finished, the running widgets are hidden and the end widgets shown; nothing here
// turns a lane back.
void RacingBeeUnit::SetPlace(int place) {
  const std::string& medal = _medalSprites[static_cast<std::size_t>(std::clamp(place, 0, 4))];
  if (!BeeMetaManager::IsFinished()) {
    _medalImage->SetSprite(medal);
    _glowObject->SetActive(place <= 2);
    return;
  }
  _medalImage->gameObject().SetActive(false);
  _glowObject->SetActive(false);
  _progressStrip->gameObject().SetActive(false);
  _endTile->SetActive(true);
  if (_data.IsPlayer) {
    _endTile->GetComponent<engine::Image>()->SetSprite(_playerTileSprite);
    _tileImage->SetSprite(_playerTileSprite);
  }
  // The medal index is clamped but the prize index is not, so this check on both ends is what
  // keeps it inside the three prize sprites.
  const bool prized = place >= 0 && place <= 2;
  if (prized) {
    SetTileWidth(_data.IsPlayer ? _largeTileWidth : _mediumTileWidth);
    _endGlowObject->SetActive(true);
    _endPrizeImage->gameObject().SetActive(true);
    _endPrizeImage->SetSprite(_prizeSprites[static_cast<std::size_t>(place)]);
    _claimButton->gameObject().SetActive(_data.IsPlayer);
    // The decided form can be filled more than once, so the old listener goes first and the button
    // keeps a single one.
    _claimButton->OnClick().Unsubscribe(*this);
    if (_data.IsPlayer) {
      _claimButton->OnClick().Subscribe(*this, [this, place] { Claim(place); });
    }
  }
  _endMedalImage->gameObject().SetActive(true);
  _endMedalImage->SetSprite(medal);
}

void RacingBeeUnit::Start() {
  StartCoroutine(GrowStrip());
}

// Animates the step of the latest solved level only. With 3 of 10 levels solved, the strip starts
// at its base width plus 0.2 of the room and grows to the base plus 0.3.
engine::Routine RacingBeeUnit::GrowStrip() {
  co_await engine::NextFrame();
  engine::RectTransform& strip = _progressStrip->rectTransform();
  const float w = strip.SizeDelta().x;
  // What is left between the strip's right edge and the lane's: with a start of 150 and a width of
  // 120 it is kLaneWidth - 270. A full strip therefore ends at the lane's right edge.
  const float room = kLaneWidth - strip.AnchoredPosition().x - w;
  // At least 1, which avoids a division by zero and keeps the upper bound of the clamp below from
  // falling under its lower one.
  const int toReach = std::max(1, BeeMetaManager::LevelToReach());
  const int finished = std::clamp(_data.LevelsFinished, 0, toReach);
  const float target = w + room * static_cast<float>(finished) / static_cast<float>(toReach);
  const float height = strip.SizeDelta().y;
  // Without a solved level there is no step to animate, and finished - 1 would start the strip
  // narrower than its base width.
  if (finished == 0) {
    strip.SetSizeDelta({target, height});
    co_return;
  }
  const float from = w + room * static_cast<float>(finished - 1) / static_cast<float>(toReach);
  double elapsed = 0;
  while (elapsed < kStripSeconds) {
    const auto t = static_cast<float>(elapsed / kStripSeconds);
    strip.SetSizeDelta({from + (target - from) * t, height});
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // The loop ends without drawing t = 1, so the exact target is set here.
  strip.SetSizeDelta({target, height});
}

// Both the lane's claim button and the popup's exit button lead here. The flag is set before the
// routine starts and is not cleared, so pressing both, or one twice, pays a single prize.
void RacingBeeUnit::Claim(int place) {
  if (_claiming) {
    return;
  }
  _claiming = true;
  StartCoroutine(RunClaim(place));
}

// Pays the prize and reports it before the first wait, then shrinks the tile, and only then ends
// the race and closes the popup. The order matters: the lane belongs to that popup, so closing it
// earlier would cut the animation off.
engine::Routine RacingBeeUnit::RunClaim(int place) {
  const int prize = Prize(place);
  TouchBlocker::RequestDisable(kClaimBlockSeconds);
  // The coins start from the end prize image, which SetPlace has shown for a prized place.
  ResourceAnimator::ChangeQuantityAnimated(
      ResourceItem::Coin, prize, _endPrizeImage->rectTransform().Position(), kRewardPurpose, 0.05F, 2.5F);
  AndroidIosFirebaseAnalyticsManager::SendEvent("bee_race_reward_gained",
                                                {{"session_uuid", DataManager::GameSessionID()},
                                                 {"place", place},
                                                 {"reward", prize},
                                                 {"race_index", DataManager::BeeRacePlayed()},
                                                 {"currency", std::string("coin")}},
                                                true);
  co_await engine::NextFrame();
  _claimButton->gameObject().SetActive(false);
  double elapsed = 0;
  while (elapsed < kShrinkSeconds) {
    const auto t = static_cast<float>(elapsed / kShrinkSeconds);
    // Goes from kLaneWidth + 40 down to kLaneWidth - 20, so halfway through the tile is kLaneWidth
    // + 10 wide.
    SetTileWidth(_largeTileWidth + (_mediumTileWidth - _largeTileWidth) * t);
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  SetTileWidth(_mediumTileWidth);
  // The race is ended before the popup hides, because the hide triggers the offer of a new race
  // that FillMeta set up.
  BeeMetaManager::EndMetaRace();
  RaceDialog::Hide();
}

// Replaces only the width and keeps the height the tile was created with.
void RacingBeeUnit::SetTileWidth(float width) {
  engine::RectTransform& tile = _tileImage->rectTransform();
  tile.SetSizeDelta({width, tile.SizeDelta().y});
}
