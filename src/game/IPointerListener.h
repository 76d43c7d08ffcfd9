// What a board cell forwards its pointer calls to: the grid it belongs to.
#pragma once

class GameCellBase;

class IPointerListener {
 public:
  virtual ~IPointerListener() = default;
  virtual void OnPointerEnter(GameCellBase* cell) = 0;
  virtual void OnPointerExit(GameCellBase* cell) = 0;
  virtual void OnPointerUp(GameCellBase* cell) = 0;
  virtual void OnPointerDown(GameCellBase* cell) = 0;
};
