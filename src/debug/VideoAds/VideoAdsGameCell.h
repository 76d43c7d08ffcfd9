// A board cell of the advertising clip: selected when the pressed artificial hand moves over it, as a
// finger would select it in the game.
#pragma once

#include <string_view>

#include "debug/VideoAds/VideoAdsHand.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/GameCell.h"

class VideoAdsGameCell : public GameCell {
 public:
  static constexpr std::string_view kTemplateName = "VideoAdsGameCell";
  // Registers the template once for the run: a background, a tile ("foreground") with its two link bars, the
  // letter ("Label") and the hint dot, wired by these names when the cell is created.
  static void RegisterTemplate();

  // The game cell's selection; selecting also reports the cell to the board above it.
  void Select(bool select) override;

  void SetBackgroundColor(engine::Color color);
  void SetForegroundColor(engine::Color color);
  // The hand was over this cell in the last pressed frame.
  bool UnderHand() const { return _underHand; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool HitThisCell(engine::GameObject* hit) const;

  engine::Handle<VideoAdsHand> _artificialHand;
  engine::Handle<engine::RectTransform> _artificialHandTransform;
  bool _underHand = false;
  engine::Handle<engine::Image> background_;
  engine::Handle<engine::Image> foreground_;
};
