// The clip's cell: its template, its parts found by name and the hand's hit test.
#include "debug/VideoAds/VideoAdsGameCell.h"

#include <string>

#include "debug/VideoAds/ScenePath.h"
#include "debug/VideoAds/VideoAdsGameView.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Palette.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Widgets.h"

namespace {
constexpr float kBarLength = 22;
constexpr float kBarThickness = 64;
constexpr float kLetterSize = 92;
// The tile's darker rim, which the title recolours.
constexpr engine::Color kTileEdge = engine::palette::Rgb(0xD9CDB8);

engine::Image& AddBar(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      engine::Vector2 size) {
  // The bar takes the same colour as the resting tile, so a link reads as one piece with the tiles
  // it joins.
  engine::Image& bar = engine::Widgets::CreatePanel(parent, name, engine::palette::kTile);
  bar.SetSprite("");
  bar.SetRaycastTarget(false);
  bar.rectTransform().Place(anchor, {0, 0}, size);
  // Centred on the tile's edge, so half of it bridges the gap to the neighbour.
  bar.rectTransform().SetPivot({0.5F, 0.5F});
  // Bars start switched off; the board asks for one through SetConnectionActive when two
  // neighbouring cells follow each other in a word.
  bar.gameObject().SetActive(false);
  return bar;
}

// Looks a part up by a path that starts at the cell's parent, because ScenePath::Find wants the
// anchor's own name first. With a parent "Grid", a cell "A1" and the part "/Label", the path is
// "Grid/A1/Label". Find takes the first child whose name matches, so cells under one parent need
// different names, or a later one would be wired to the first one's parts. `part` must begin with
// a slash. A cell with no parent gets nullptr.
template <class T>
T* PartAt(engine::GameObject& cell, std::string_view part) {
  engine::GameObject* parent = cell.Parent();
  if (parent == nullptr) {
    return nullptr;
  }
  engine::GameObject* found = ScenePath::Find(parent, parent->Name() + "/" + cell.Name() + std::string(part));
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

VideoAdsHand* TaggedHand() {
  // Inactive ones too: a cell made while its scene is being built meets a hand not yet live.
  for (VideoAdsHand* hand : engine::FindObjectsOfType<VideoAdsHand>(true)) {
    if (hand->gameObject().CompareTag(VideoAdsHand::kTag)) {
      return hand;
    }
  }
  return nullptr;
}
}  // namespace

void VideoAdsGameCell::RegisterTemplate() {
  // Makes repeated calls harmless: the name is registered by the first one alone.
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    // The root only catches the hand's ray; the looks are its children.
    auto& catcher = root.AddComponent<engine::Image>();
    catcher.SetSprite("");
    catcher.SetColor({0, 0, 0, 0});
    engine::Image& background = engine::Widgets::CreatePanel(root, "background", kTileEdge);
    background.SetRaycastTarget(false);
    background.SetType(engine::ImageType::Sliced);
    background.SetSprite("tile");
    background.rectTransform().Stretch(-4, -8, -4, 0);
    engine::Image& foreground =
        engine::Widgets::CreatePanel(root, "foreground", engine::palette::kTile, "tile");
    foreground.SetRaycastTarget(false);
    foreground.SetType(engine::ImageType::Sliced);
    foreground.rectTransform().Stretch();
    // The bars hang under the foreground, so their lookup paths in Awake go through
    // "/foreground/". The two sizes are swapped: 22 wide by 64 high on the right edge, 64 by 22 on
    // the bottom one.
    AddBar(foreground.gameObject(), "connection right", {1, 0.52F}, {kBarLength, kBarThickness});
    AddBar(foreground.gameObject(), "connection bottom", {0.5F, 0.03F}, {kBarThickness, kBarLength});
    engine::Text& label = engine::Widgets::CreateText(
        root, "Label", "", {.fontSize = kLetterSize, .color = engine::palette::kLetter, .wrap = false});
    label.SetRaycastTarget(false);
    label.rectTransform().Stretch(0, 6, 0, 0);
    engine::Image& hint = engine::Widgets::CreatePanel(root, "hint", engine::palette::kOrange, "circle");
    hint.SetRaycastTarget(false);
    hint.rectTransform().Place({1, 1}, {-22, -22}, {22, 22});
    hint.gameObject().SetActive(false);
    // Added after the children, so they already exist under their final names when Awake looks
    // them up.
    root.AddComponent<VideoAdsGameCell>();
  });
}

void VideoAdsGameCell::Awake() {
  GameCell::Awake();
  // With no tagged hand both handles stay empty, and Update then returns early on every frame.
  if (VideoAdsHand* hand = TaggedHand()) {
    _artificialHand = hand;
    _artificialHandTransform = hand->GetComponent<engine::RectTransform>();
  }
  engine::GameObject& cell = gameObject();
  background_ = PartAt<engine::Image>(cell, "/background");
  foreground_ = PartAt<engine::Image>(cell, "/foreground");
  engine::Image* bottom = PartAt<engine::Image>(cell, "/foreground/connection bottom");
  engine::Image* right = PartAt<engine::Image>(cell, "/foreground/connection right");
  auto* label = PartAt<engine::Text>(cell, "/Label");
  auto* hint = PartAt<engine::Image>(cell, "/hint");
  SetConnections(bottom, right);
  // The hint colours repeat the resting ones, so the letter on a coloured tile is the single
  // colour here that differs. A missing hint object is passed on as nullptr.
  Setup(label, foreground_.Get(), hint != nullptr ? &hint->gameObject() : nullptr,
        {.restTile = engine::palette::kTile,
         .restLetter = engine::palette::kLetter,
         .hintTile = engine::palette::kTile,
         .hintLetter = engine::palette::kLetter,
         .colouredLetter = engine::palette::kLetterOnColor});
  // A cell made inside a scene that is still being built gets its letter before its parts are wired.
  if (const std::optional<::Letter>& letter = Letter()) {
    SetLetter(*letter);
  }
}

// Polls the hand each frame and selects the cell on entry, not for as long as the hand stays. If
// the hand rests here for three pressed frames, the first one selects and sets _underHand, and the
// other two change nothing. Frames with the hand up, or with no valid hit, return early and leave
// _underHand as it was.
void VideoAdsGameCell::Update() {
  VideoAdsHand* hand = _artificialHand.Get();
  engine::RectTransform* handRect = _artificialHandTransform.Get();
  if (hand == nullptr || handRect == nullptr || !hand->Pressed()) {
    return;
  }
  const engine::RaycastResult deepest = engine::EventSystem::DeepestHit(handRect->Position());
  if (!deepest.IsValid()) {
    return;
  }
  if (HitThisCell(deepest.gameObject)) {
    if (!_underHand) {
      Select(true);
    }
    _underHand = true;
  } else {
    _underHand = false;
  }
}

// Climbs from the hit object to the root, so a hit on a child of the cell counts as a hit on the
// cell. A null hit gives false.
bool VideoAdsGameCell::HitThisCell(engine::GameObject* hit) const {
  for (engine::GameObject* object = hit; object != nullptr; object = object->Parent()) {
    if (object == &gameObject()) {
      return true;
    }
  }
  return false;
}

// The base class changes the selection before the board hears of it. Deselecting is not reported,
// so the board can clear its cells in UnpressEntered without adding letters to the word. A cell
// with no VideoAdsGameView above it is simply selected.
void VideoAdsGameCell::Select(bool select) {
  GameCell::Select(select);
  if (select) {
    if (auto* view = GetComponentInParent<VideoAdsGameView>()) {
      view->CellSelected(*this);
    }
  }
}

void VideoAdsGameCell::SetBackgroundColor(engine::Color color) {
  if (engine::Image* image = background_.Get()) {
    image->SetColor(color);
  }
}

void VideoAdsGameCell::SetForegroundColor(engine::Color color) {
  if (engine::Image* image = foreground_.Get()) {
    image->SetColor(color);
  }
}
