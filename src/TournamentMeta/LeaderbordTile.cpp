// A leaderboard row's look and its fill.
#include "TournamentMeta/LeaderbordTile.h"

#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/LayoutElement.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "shell/FitLabelToWidth.h"

namespace {

namespace pal = engine::palette;

// Builds a leaderboard row once and then refills it in place as the standings change. Create makes
// the whole tree of panels, texts and prize icons and stores a handle to each part that Init
// changes later, so Init must run on a tile made by Create. Init copies one participant into those
// parts, resets what the previous fill left behind, and picks the colours and the prize from the
// participant's flag and zero-based place.
constexpr float kWidth = 820;

}  // namespace

LeaderbordTile& LeaderbordTile::Create(engine::GameObject& parent, std::string name) {
  engine::Image& outline = engine::Widgets::CreatePanel(parent, std::move(name), kDefaultBackground, "tile");
  outline.rectTransform().SetSizeDelta({kWidth, kHeight});
  outline.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(1, kHeight);
  LeaderbordTile& tile = outline.gameObject().AddComponent<LeaderbordTile>();
  tile._outline = &outline;
  engine::Image& background =
      engine::Widgets::CreatePanel(outline.gameObject(), "Background", kDefaultBackground, "tile");
  // The fill is inset by 6 on each side, so the outline panel shows as a border when Init gives
  // the two different colours. For a bot both are the same colour and no border is seen.
  background.rectTransform().Stretch(6, 6, 6, 6);
  background.SetRaycastTarget(false);
  tile._background = &background;

  engine::Text& place = engine::Widgets::CreateText(outline.gameObject(), "Place", "",
                                                    {.fontSize = 44, .color = pal::kLetter, .wrap = false});
  place.rectTransform().Place({0, 0.5F}, {20, 0}, {100, 80});
  tile._place = &place;
  const char* prizeSprites[] = {"prize_1", "prize_2", "prize_3", "prize_small"};
  for (std::size_t i = 0; i < tile._prizes.size(); ++i) {
    engine::Image& prize =
        engine::Widgets::CreateImage(outline.gameObject(), "Prize " + std::to_string(i + 1), prizeSprites[i]);
    // All four prizes share one spot, which works because Init shows at most one of them. The left
    // edge of a large prize is at 820 - 268 - 84 = 468, just past the name's end at 236 + 224 =
    // 460, so widening either needs the other checked.
    prize.rectTransform().Place({1, 0.5F}, {-268, 0}, {i < 3 ? 84.0F : 68.0F, i < 3 ? 84.0F : 68.0F});
    engine::Text& amount = engine::Widgets::CreateText(
        prize.gameObject(), "Text", "",
        {.fontSize = 24, .color = pal::kLetter, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
    amount.rectTransform().Place({1, 0.5F}, {84, 0}, {78, 44});
    prize.gameObject().SetActive(false);
    tile._prizes[i] = &prize.gameObject();
    tile._prizeTexts[i] = &amount;
  }
  SymbolHex& hex = SymbolHex::Create(outline.gameObject(), "Avatar", 92);
  engine::RectTransform::Of(hex.gameObject()).Place({0, 0.5F}, {124, 0}, {92, 92});
  tile._symbolHex = &hex;
  engine::Text& nickname = engine::Widgets::CreateText(
      outline.gameObject(), "Name", "",
      {.fontSize = 34, .color = pal::kLetter, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  // Ends before the prize; a longer name (players choose their own) shrinks instead of running under it.
  nickname.rectTransform().Place({0, 0.5F}, {236, 0}, {224, 70});
  FitLabelToWidth::AddTo(nickname);
  tile._name = &nickname;

  engine::Image& starOutline =
      engine::Widgets::CreatePanel(outline.gameObject(), "Star outline", kStarBackground, "pill");
  starOutline.rectTransform().Place({1, 0.5F}, {-16, 0}, {150, 72});
  starOutline.SetRaycastTarget(false);
  tile._starOutline = &starOutline;
  engine::Image& starBackground =
      engine::Widgets::CreatePanel(starOutline.gameObject(), "Star background", kStarBackground, "pill");
  starBackground.rectTransform().Stretch(4, 4, 4, 4);
  starBackground.SetRaycastTarget(false);
  tile._starBackground = &starBackground;
  engine::Image& star = engine::Widgets::CreateImage(starOutline.gameObject(), "Star", "star_full");
  star.rectTransform().Place({0, 0.5F}, {10, 0}, {50, 50});
  engine::Text& stars = engine::Widgets::CreateText(starOutline.gameObject(), "Stars", "",
                                                    {.fontSize = 36, .color = pal::kLetter, .wrap = false});
  stars.rectTransform().Stretch(64, 0, 10, 0);
  tile._stars = &stars;
  return tile;
}

void LeaderbordTile::Init(const TournamentPlayerData& participant) {
  // Rows are filled again every second; the avatar's pictures are looked up only when they change.
  const int symbol = participant.PlayerInfo.Symbol;
  const int background = participant.PlayerInfo.Background;
  // The first fill counts as a change even if the new hexagon already reports the same indices,
  // because no picture has been set through Init yet.
  const bool changed =
      !_avatarShown || symbol != _symbolHex->SymbolIndex() || background != _symbolHex->BgIndex();
  _symbolHex->SetPlayerIcon(symbol, background, changed);
  _avatarShown = true;
  _name->SetText(participant.PlayerInfo.Name);
  const int place = participant.CurrentPlace;
  _place->SetText(std::to_string(place + 1));
  _stars->SetText(std::to_string(participant.StarsReceived()));
  // A refilled row may have moved, say from place 2 to place 3, so the old prize is hidden before
  // the new one is chosen; otherwise both would overlap.
  for (const auto& prize : _prizes) {
    prize->SetActive(false);
  }
  // Both branches set all four colours, since the same row can hold the player in one fill and a
  // bot in the next.
  if (participant.IsPlayer) {
    _background->SetColor(kPlayerBackground);
    _outline->SetColor(kPlayerOutline);
    _starOutline->SetColor(kPlayerOutline);
    _starBackground->SetColor(kDefaultBackground);
  } else {
    _background->SetColor(kDefaultBackground);
    _outline->SetColor(kDefaultBackground);
    _starBackground->SetColor(kStarBackground);
    _starOutline->SetColor(kStarBackground);
  }
  int shown = -1;
  // Places count from zero. Places 0 to 2 show their own prize instead of the number, places 3 to
  // 9 show the number and share the small prize at index 3, and from 10 on only the number is
  // left.
  if (place >= 0 && place <= 2) {
    _place->gameObject().SetActive(false);
    shown = place;
  } else {
    _place->gameObject().SetActive(true);
    if (place >= 3 && place <= 9) {
      shown = 3;
    }
  }
  if (shown >= 0) {
    const auto index = static_cast<std::size_t>(shown);
    _prizes[index]->SetActive(true);
    // The amount is asked for by place, not by prize index, because places 3 to 9 share one icon
    // but each passes its own place.
    _prizeTexts[index]->SetText(lang::Format("+{0}", TournamentMetaManager::GetRewardAmount(place)));
  }
}
