// The view of one crossword cell, bound to its cell record: the paint layer that blends to a colour, and the
// inner element that a flying letter settles in.
#pragma once

#include <memory>
#include <string_view>

#include "Crossword/ColorConstraint.h"
#include "Crossword/ConstraintClips.h"
#include "Crossword/LetterOnBoard.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "shell/CanvasPrioritizer.h"

class LetterCage : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "LetterCage";
  // The paint clip, "paint", and the nudge of a word entered again.
  static constexpr float kPaintLength = 0.25F;
  static constexpr float kNudgeLength = 0.3F;
  // A clear cell's colour.
  static constexpr engine::Color kClearColor{0.957F, 0.937F, 0.902F, 1};

  static void RegisterTemplate();

  void SetLetterCageData(std::shared_ptr<LetterOnBoard> record);
  // The new colour waits as the paint's target; the start colour shows again.
  void SetConstraintColor(engine::Color colour);
  // Blends to the colour of the last SetConstraintColor.
  void Paint();
  void AlreadySubmitedLetterAnimation();

  bool IsClear() const { return _letterOnBoard->isClear; }
  void SetIsClear(bool clear) { _letterOnBoard->isClear = clear; }
  bool IsHinted() const { return _letterOnBoard->isHinted; }
  void SetIsHinted(bool hinted) { _letterOnBoard->isHinted = hinted; }
  char16_t Letter() const { return _letterOnBoard->letter; }
  void SetLetter(char16_t letter) { _letterOnBoard->letter = letter; }
  const std::shared_ptr<LetterOnBoard>& GetLetterOnBoard() const { return _letterOnBoard; }
  CellPosition BoardPosition() const { return _letterOnBoard->onBoardPosition; }

  engine::RectTransform* Rect() const { return _rect.Get(); }
  engine::RectTransform* ElementRect() const { return _elementRect.Get(); }
  CanvasPrioritizer* Prioritizer() const { return _prioritizer.Get(); }
  // The colour the paint layer shows now.
  engine::Color PaintColor() const;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::RectTransform> _rect;
  engine::Handle<engine::RectTransform> _elementRect;
  engine::Handle<CanvasPrioritizer> _prioritizer;
  engine::Handle<ConstraintClips> _animator;
  engine::Handle<ColorConstraint> _colorConstraint;
  std::shared_ptr<LetterOnBoard> _letterOnBoard;
};
