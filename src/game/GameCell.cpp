// The tile look of board cells and its template.
#include "game/GameCell.h"

#include <algorithm>
#include <cmath>

#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "game/WordColorFactory.h"

namespace {
// The gap between tiles that a connector bar bridges, with a little overlap into both tiles.
constexpr float kBarLength = 22;
// The bar's measure across the link; the two bars swap it with kBarLength, since one lies across a
// vertical gap and the other across a horizontal one.
constexpr float kBarThickness = 64;
// The letter on a tile of the largest size (106 units high), and its share of smaller tiles.
constexpr float kLetterSize = 92;
// About 0.87 of the tile's height, used by LateUpdate to scale the letter down.
constexpr float kLetterShareOfTile = kLetterSize / 106;

// Makes one hidden connector bar, centred on its anchor when the pivot is the middle. It takes no
// raycasts, so it does not catch touches meant for the tiles it overlaps.
engine::Image& AddBar(engine::GameObject& cell, const char* name, engine::Vector2 anchor,
                      engine::Vector2 pivot, engine::Vector2 size) {
  engine::Image& bar = engine::Widgets::CreatePanel(cell, name, engine::palette::kTile);
  bar.SetSprite("");
  bar.SetRaycastTarget(false);
  bar.rectTransform().Place(anchor, {0, 0}, size);
  bar.rectTransform().SetPivot(pivot);
  bar.gameObject().SetActive(false);
  return bar;
}
}  // namespace

void GameCell::RegisterTemplate() {
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    auto& tile = root.AddComponent<engine::Image>();
    tile.SetSprite("tile");
    tile.SetType(engine::ImageType::Sliced);
    // Bars first, so the letter and the hint dot are drawn over them.
    engine::Image& right = AddBar(root, "Right link", {1, 0.52F}, {0.5F, 0.5F}, {kBarLength, kBarThickness});
    // Half of a bar's length lies on either side of its anchor. On a tile 106 high this one is
    // centred about 3 units above the lower edge and reaches about 8 units below it.
    engine::Image& bottom =
        AddBar(root, "Bottom link", {0.5F, 0.03F}, {0.5F, 0.5F}, {kBarThickness, kBarLength});
    engine::Text& letter = engine::Widgets::CreateText(
        root, "Letter", "", {.fontSize = kLetterSize, .color = engine::palette::kLetter, .wrap = false});
    letter.rectTransform().Stretch(0, 6, 0, 0);
    engine::Image& hint = engine::Widgets::CreatePanel(root, "Hint", engine::palette::kOrange, "circle");
    hint.SetRaycastTarget(false);
    hint.rectTransform().Place({1, 1}, {-22, -22}, {22, 22});
    hint.gameObject().SetActive(false);
    auto& cell = root.AddComponent<GameCell>();
    cell.SetConnections(&bottom, &right);
    // The hint look equals the resting look, so a hinted tile gets its difference from the dot and
    // from the blend in UpdateHintColor.
    cell.Setup(&letter, &tile, &hint.gameObject(),
               {.restTile = engine::palette::kTile,
                .restLetter = engine::palette::kLetter,
                .hintTile = engine::palette::kTile,
                .hintLetter = engine::palette::kLetter,
                .colouredLetter = engine::palette::kLetterOnColor});
  });
}

// Fits the letter to the tile's present height, so a resized board needs no call of its own. A
// tile 80 high gets a size of about 69, and from 106 upwards it stays at 92. Differences up to
// half a unit are ignored to avoid setting the font size again for nothing.
void GameCell::LateUpdate() {
  if (!letter_) {
    letter_ = GetComponentInChildren<engine::Text>();
  }
  if (engine::Text* letter = letter_.Get()) {
    const float fitted =
        std::min(kLetterSize, engine::RectTransform::Of(gameObject()).Size().y * kLetterShareOfTile);
    if (std::abs(letter->FontSize() - fitted) > 0.5F) {
      letter->SetFontSize(fitted);
    }
  }
}

void GameCell::SetConnections(engine::Image* bottom, engine::Image* right) {
  bottomConnection_ = bottom;
  rightConnection_ = right;
}

// The base goes first because Trigger reads IsHinted() to show or hide the dot.
void GameCell::Hint(bool value) {
  GameCellBase::Hint(value);
  Trigger(value ? "GameCellHint" : "GameCellUnhint");
}

// A hinted cell takes the hint trigger even when it has just been found; UpdateHintColor then
// returns early and the found colour stays.
void GameCell::UpdateStateToFound(bool found) {
  GameCellBase::UpdateStateToFound(found);
  Trigger(IsHinted() ? "GameCellUnclickToHInt" : "GameCellUnclick");
}

void GameCell::Select(bool select) {
  SetState(select ? State::Selected : State::Default);
  // A hinted cell that is let go returns to its hint look, not to the plain one.
  Trigger(select ? "GameCellClick" : IsHinted() ? "GameCellUnclickToHInt" : "GameCellUnclick");
}

void GameCell::UpdateHintColor() {
  // Found and selected cells keep their own colour, so the hint may be refreshed at any time
  // without painting over them.
  if (!IsHinted() || IsFound() || IsSelected()) {
    return;
  }
  WordColorFactory* factory = WordColorFactory::Instance();
  if (factory == nullptr) {
    return;
  }
  // Half-way between the resting tile and the word colour, so a hinted letter stays readable and differs
  // from a found one.
  SetColor(engine::TweenLerp(look().hintTile, factory->GetColor(), 0.45F));
  // The dot takes the full word colour and so stands out from the blended tile. For a channel of 1
  // in the tile and 0.2 in the word colour, the tile gets 0.64 and the dot 0.2.
  if (engine::GameObject* hint = HintObject()) {
    if (auto* dot = hint->GetComponent<engine::Image>()) {
      dot->SetColor(factory->GetColor());
    }
  }
}

// The bits form a mask, so one call may switch both bars. This tile has bars for its bottom and
// right links alone; other bits change nothing here beyond what the base does.
void GameCell::SetConnectionActive(int bits, bool active, const NeighbourMap* neighbours) {
  GameCellBase::SetConnectionActive(bits, active, neighbours);
  if ((bits & BOTTOM) != 0) {
    if (engine::Image* bar = bottomConnection_.Get()) {
      bar->gameObject().SetActive(active);
    }
  }
  if ((bits & RIGHT) != 0) {
    if (engine::Image* bar = rightConnection_.Get()) {
      bar->gameObject().SetActive(active);
    }
  }
}

void GameCell::UpdateConnectionsColor(engine::Color color) {
  // Hidden bars are painted too, so a bar switched on later already has the current colour.
  for (engine::Image* bar : {bottomConnection_.Get(), rightConnection_.Get()}) {
    if (bar != nullptr) {
      bar->SetColor(color);
    }
  }
}

// Plays the scale change that belongs to a trigger name, then brings the hint dot in line with the
// cell's state. Names are compared as exact text, including the odd capitals in
// "GameCellUnclickToHInt"; a name that matches nothing just scales the tile back to 1.
void GameCell::Trigger(std::string_view name) {
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  // The running tween is stopped first, or two would pull the same scale in different directions.
  // The next one starts from wherever the scale stands.
  engine::Tweens::Kill(rect);
  if (name == "GameCellAppearence" || name == "GameCellAppearenceDelayed") {
    // Appearing starts from a fixed 0.6, whatever the scale was. The delayed form waits 0.2
    // seconds at that size and so ends after 0.45 seconds instead of 0.25.
    rect.SetLocalScale(0.6F);
    engine::Tweens::Scale(rect, 1.0F, 0.25)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(name == "GameCellAppearence" ? 0 : 0.2);
  } else if (name == "GameCellClick") {
    engine::Tweens::Scale(rect, 1.04F, 0.08);
  } else if (name == "GameCellDisappearence") {
    // The tile stays at scale 0 afterwards until another trigger brings it back.
    engine::Tweens::Scale(rect, 0.0F, 0.3).SetEase(engine::Ease::InBack);
  } else {
    engine::Tweens::Scale(rect, 1.0F, 0.1);
  }
  // The dot of a found cell is left as it is.
  if (engine::GameObject* hint = HintObject(); hint != nullptr && !IsFound()) {
    hint->SetActive(IsHinted());
  }
  // These two lead the look into its hint state, which paints the hint colour again.
  if (name == "GameCellHint" || name == "GameCellUnclickToHInt") {
    OnAnimatorHintStateEntered();
  }
}
