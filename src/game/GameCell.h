// The board's tile look: a rounded tile with two connector bars (to the cell below and to the right) and a
// hint dot, animated by small tweens.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameCellBase.h"

class GameCell : public GameCellBase {
 public:
  // The registered template's name; RegisterTemplate adds it for the run (once).
  static constexpr std::string_view kTemplateName = "GameCell";
  static void RegisterTemplate();

  void Hint(bool value) override;
  void UpdateStateToFound(bool found) override;
  void Select(bool select) override;
  void UpdateHintColor() override;
  void SetConnectionActive(int bits, bool active, const NeighbourMap* neighbours) override;
  void UpdateConnectionsColor(engine::Color color) override;

  // The connector bars, shown while the link to that neighbour is drawn.
  engine::Image* BottomConnection() const { return bottomConnection_.Get(); }
  engine::Image* RightConnection() const { return rightConnection_.Get(); }
  void SetConnections(engine::Image* bottom, engine::Image* right);

 protected:
  // The letter keeps inside its tile: the smaller tiles of a large board get a smaller letter.
  void LateUpdate() override;
  void Trigger(std::string_view name) override;

 private:
  engine::Handle<engine::Text> letter_;
  engine::Handle<engine::Image> bottomConnection_;
  engine::Handle<engine::Image> rightConnection_;
};
