// A road marker's look and its fill.
#include "BeeMeta/BeePlayer.h"

#include <algorithm>

#include "BeeMeta/BeeMetaManager.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "shell/SymbolHex.h"

// Builds one marker's widget tree and later refills it from a participant record. Create adds the
// cloud, avatar, medal and nickname under one root and stores them in the marker's handles.
// SetInfo writes through those handles without checking them, so it needs a marker that came from
// Create. Sprite names are set here too, and SetInfo only picks among them.
BeePlayer& BeePlayer::Create(engine::GameObject& parent, std::string name) {
  namespace pal = engine::palette;
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, std::move(name));
  root.SetSizeDelta({kSize, kSize});
  BeePlayer& marker = root.gameObject().AddComponent<BeePlayer>();
  marker._medalSprites = {"medal_1", "medal_2", "medal_3", "medal_4", "medal_5"};
  marker._playerCloudSprite = "cloud_player";
  marker._opponentCloudSprite = "cloud";

  engine::Image& cloud = engine::Widgets::CreateImage(root.gameObject(), "Level cloud", "cloud");
  cloud.rectTransform().Place({0.5F, 1}, {0, 40}, {120, 72});
  marker._levelCloudImage = &cloud;
  engine::Text& levels = engine::Widgets::CreateText(cloud.gameObject(), "Levels", "",
                                                     {.fontSize = 30, .color = pal::kLetter, .wrap = false});
  levels.rectTransform().Stretch();
  marker._levelsText = &levels;

  SymbolHex& hex = SymbolHex::Create(root.gameObject(), "Avatar", 96);
  engine::RectTransform::Of(hex.gameObject()).Place({0.5F, 0.5F}, {0, 0}, {96, 96});
  marker._symbolImage = hex.SymbolImage();
  marker._backgroundImage = hex.BackgroundImage();

  engine::Image& medal = engine::Widgets::CreateImage(root.gameObject(), "Medal", "medal_5");
  medal.rectTransform().Place({1, 0.5F}, {-18, 30}, {50, 50});
  marker._medalImage = &medal;

  engine::Text& nickname =
      engine::Widgets::CreateText(root.gameObject(), "Name", "", {.fontSize = 26, .wrap = false});
  nickname.rectTransform().Place({0.5F, 0}, {0, 4}, {200, 40});
  marker._nameText = &nickname;
  return marker;
}

// Overwrites the whole look on each call, so the same marker can be refilled with another
// participant. Both cloud sprites are handled, which lets a marker change between player and
// opponent.
void BeePlayer::SetInfo(const BeePlayerData& data) {
  _levelCloudImage->SetSprite(data.IsPlayer ? _playerCloudSprite : _opponentCloudSprite);
  if (auto* hex = gameObject().GetComponentInChildren<SymbolHex>(true)) {
    hex->SetPlayerIcon(data.PlayerInfo.Symbol, data.PlayerInfo.Background, true);
  }
  _nameText->SetText(data.PlayerInfo.Name);
  _levelsText->SetText(lang::Format("{0}/{1}", data.LevelsFinished, BeeMetaManager::LevelToReach()));
  // The clamp keeps the index inside the five sprites: place 0 gives medal_1, place 4 gives
  // medal_5, and a place of 7 also gives medal_5.
  _medalImage->SetSprite(_medalSprites[static_cast<std::size_t>(std::clamp(data.CurrentPlace, 0, 4))]);
}
