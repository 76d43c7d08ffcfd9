// The behaviour every board cell shares: its letter, state and colours, its link bits to neighbours, pointer
// forwarding to the grid, appearance and removal. The looks derive from it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/IPointerListener.h"
#include "levels/Letter.h"

class GameCellBase : public engine::Component {
 public:
  enum class State : std::int32_t {
    NotAppeared = 0,
    Appeared = 1,
    Default = 2,
    Selected = 3,
    Hint = 4,
    Clicked = 5,
    Unclicked = 6,
    Found = 7,
    Disappearing = 8
  };
  // Link bits; a cell on a path has at most two.
  enum Connection : std::int32_t { NONE = 0, TOP = 1, BOTTOM = 2, RIGHT = 4, LEFT = 8, ALL = 15 };
  // For each existing neighbour (TOP, BOTTOM, LEFT, RIGHT), that neighbour's active link bits.
  using NeighbourMap = std::map<Connection, int>;

  // Tile and letter colours of the resting, hinted and coloured looks; the base's are plain white and black.
  struct Look {
    engine::Color restTile{1, 1, 1, 1};
    engine::Color restLetter{0, 0, 0, 1};
    engine::Color hintTile{1, 1, 1, 1};
    engine::Color hintLetter{0, 0, 0, 1};
    engine::Color colouredLetter{1, 1, 1, 1};
  };

  // Instantiates `templateName` under `parent`, moves it under `gridRoot` and returns its cell with the
  // listener and the interactable flag set; nullptr, with a log line, when the template has no cell.
  static GameCellBase* Build(std::string_view templateName, engine::GameObject& parent,
                             engine::GameObject& gridRoot, bool interactable, IPointerListener* listener);

  // Tints the tile and the links.
  virtual void SetColor(engine::Color color);
  virtual void Hint(bool value);
  // Found: the hint decoration goes and the state becomes Found; otherwise Default.
  virtual void UpdateStateToFound(bool found);
  virtual void Select(bool select);
  virtual void UpdateHintColor() {}
  // Adds or removes `bits` from the drawn links; the map lets a look draw its corners.
  virtual void SetConnectionActive(int bits, bool active, const NeighbourMap* neighbours);
  virtual void UpdateConnectionsColor(engine::Color /*color*/) {}

  void RunAppearanceAnimation(bool delayed);
  // Disappearing without a colour change, every link off.
  void RunDisppearanceAnimation();
  // Destroyed at the end of this frame when immediate, else after the 0.3 s disappearance.
  void Destroy(bool immediate);
  // The look's hint state was entered: the hint colour comes back unless the cell is found.
  void OnAnimatorHintStateEntered();

  // Forwarded to the listener while interactable.
  void OnPointerEnter();
  void OnPointerDown();
  void OnPointerExit();
  void OnPointerUp();

  bool IsSelected() const { return _state == State::Selected; }
  void SetIsSelected(bool selected) { SetState(selected ? State::Selected : State::Default); }
  bool IsFound() const { return _state == State::Found; }
  bool IsHinted() const { return isHinted_; }
  int ActiveConnections() const { return activeConnections_; }
  // The letter and its cell; setting it also shows the character upper-cased.
  const std::optional<::Letter>& Letter() const { return _letter; }
  void SetLetter(::Letter letter);
  // The shown text (UTF-8).
  std::string Text() const;
  State state() const { return _state; }
  // Stores the state and paints its colours.
  void SetState(State state);
  IPointerListener* Listener() const { return listener_; }
  void SetListener(IPointerListener* listener) { listener_ = listener; }
  bool IsInteractable() const { return _isInteractable; }

  // Wiring of the template: the letter label, the tile, the hint decoration and the colours.
  void Setup(engine::Text* label, engine::Image* foreground, engine::GameObject* hintObject,
             const Look& look);
  engine::Color TileColor() const;
  engine::Color LetterColor() const;

 protected:
  void Awake() override;
  // Plays a look's animation for a state change; nothing in the base.
  virtual void Trigger(std::string_view /*name*/) {}
  const Look& look() const { return look_; }
  engine::GameObject* HintObject() const { return hintObject_.Get(); }

 private:
  engine::Handle<engine::Text> text_;
  engine::Handle<engine::Image> foregroundObject_;
  engine::Handle<engine::GameObject> hintObject_;
  Look look_;
  bool isHinted_ = false;
  bool _isInteractable = true;
  int activeConnections_ = NONE;
  std::optional<::Letter> _letter;
  State _state = State::NotAppeared;
  IPointerListener* listener_ = nullptr;  // the grid, which owns the cells and outlives them
};
