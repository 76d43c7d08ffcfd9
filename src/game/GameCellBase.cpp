// Cell states, colours, links and pointer forwarding.
#include "game/GameCellBase.h"

#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "game/WordColorFactory.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"

namespace {
// Keeps a cell's state and turns it into colours. Build creates the cell from a template, Setup
// gives it its widgets and palette, and from then on SetState paints tile, links and letter,
// either from look_ or from the word colour shared through WordColorFactory. Links are held here
// only as a bit mask; drawing them and playing animations is left to the virtual methods. Pointer
// events pass to the listener only while the cell is interactable, and Destroy drops the listener
// first, so a cell that is disappearing reports nothing more.
constexpr double kDisappearanceSeconds = 0.3;

// The fallback covers a cell painted while no factory exists.
engine::Color CurrentWordColor(engine::Color fallback) {
  WordColorFactory* factory = WordColorFactory::Instance();
  return factory != nullptr ? factory->GetColor() : fallback;
}
}  // namespace

GameCellBase* GameCellBase::Build(std::string_view templateName, engine::GameObject& parent,
                                  engine::GameObject& gridRoot, bool interactable,
                                  IPointerListener* listener) {
  engine::GameObject* object = engine::Templates::Instantiate(templateName, &parent);
  if (object == nullptr) {
    return nullptr;
  }
  object->SetParent(&gridRoot);
  auto* cell = object->GetComponent<GameCellBase>();
  if (cell == nullptr) {
    Debugging::Console::LogError("the cell template '" + std::string(templateName) +
                                 "' has no GameCellBase component; add one to its builder");
    // The object is already in the scene by now, so it has to go or a failed Build would leave a
    // stray tile behind.
    engine::Destroy(object);
    return nullptr;
  }
  cell->listener_ = listener;
  cell->_isInteractable = interactable;
  return cell;
}

void GameCellBase::Awake() {
  // Each cell listens once, so a hinted cell repaints with the new colour when the current colour changes.
  if (WordColorFactory* factory = WordColorFactory::Instance()) {
    factory->ColorChangedEvent().Unsubscribe(*this);
    factory->ColorChangedEvent().Subscribe(*this, [this] { UpdateHintColor(); });
  }
}

void GameCellBase::Setup(engine::Text* label, engine::Image* foreground, engine::GameObject* hintObject,
                         const Look& look) {
  text_ = label;
  foregroundObject_ = foreground;
  hintObject_ = hintObject;
  look_ = look;
  // A state set before Setup found empty handles and changed only _state, so the current state is
  // painted again here.
  SetState(_state);
}

engine::Color GameCellBase::TileColor() const {
  engine::Image* tile = foregroundObject_.Get();
  return tile != nullptr ? tile->Color() : look_.restTile;
}

engine::Color GameCellBase::LetterColor() const {
  engine::Text* label = text_.Get();
  return label != nullptr ? label->Color() : look_.restLetter;
}

void GameCellBase::SetColor(engine::Color color) {
  if (engine::Image* tile = foregroundObject_.Get()) {
    tile->SetColor(color);
  }
  UpdateConnectionsColor(color);
}

// States without a case of their own, such as NotAppeared or Clicked, get the resting look.
// Selected and Found look alike here; they differ in that Found also ends the hint.
void GameCellBase::SetState(State state) {
  _state = state;
  engine::Color letter = look_.restLetter;
  switch (state) {
    case State::Hint:
      SetColor(look_.hintTile);
      letter = look_.hintLetter;
      break;
    case State::Selected:
      SetColor(CurrentWordColor(look_.restTile));
      letter = look_.colouredLetter;
      break;
    case State::Found:
      isHinted_ = false;
      SetColor(CurrentWordColor(look_.restTile));
      letter = look_.colouredLetter;
      break;
    case State::Disappearing:
      // Returns before the letter is painted too, so the cell keeps the colours it had while it
      // disappears.
      return;
    default:
      SetColor(look_.restTile);
      break;
  }
  if (engine::Text* label = text_.Get()) {
    label->SetColor(letter);
  }
  // Runs after the plain hint colours are on, so an override of UpdateHintColor has the last word.
  if (state == State::Hint) {
    UpdateHintColor();
  }
}

void GameCellBase::Hint(bool value) {
  isHinted_ = value;
  SetState(value ? State::Hint : State::Default);
}

void GameCellBase::UpdateStateToFound(bool found) {
  if (found) {
    if (engine::GameObject* hint = hintObject_.Get()) {
      hint->SetActive(false);
    }
    SetState(State::Found);
  } else {
    SetState(State::Default);
  }
}

void GameCellBase::OnAnimatorHintStateEntered() {
  if (!IsFound()) {
    UpdateHintColor();
  }
}

void GameCellBase::Select(bool select) {
  SetState(select ? State::Selected : State::Default);
}

void GameCellBase::SetConnectionActive(int bits, bool active, const NeighbourMap* /*neighbours*/) {
  // With BOTTOM and RIGHT drawn the mask is 6; removing BOTTOM (2) leaves 4. Adding a set bit or
  // removing a clear one changes nothing.
  activeConnections_ = active ? (activeConnections_ | bits) : (activeConnections_ & ~bits);
}

void GameCellBase::RunAppearanceAnimation(bool delayed) {
  SetState(State::NotAppeared);
  Trigger(delayed ? "GameCellAppearenceDelayed" : "GameCellAppearence");
}

void GameCellBase::RunDisppearanceAnimation() {
  _state = State::Disappearing;
  Trigger("GameCellDisappearence");
  // Overrides receive a null neighbour map here and must cope with it.
  SetConnectionActive(ALL, false, nullptr);
}

void GameCellBase::Destroy(bool immediate) {
  listener_ = nullptr;
  if (immediate) {
    engine::Destroy(gameObject());
    return;
  }
  RunDisppearanceAnimation();
  engine::GameObject* object = &gameObject();
  // The object outlives this call by 0.3 s so that the animation can play.
  Invoke("Destroy", kDisappearanceSeconds, [object] { engine::Destroy(object); });
}

void GameCellBase::OnPointerEnter() {
  if (_isInteractable && listener_ != nullptr) {
    listener_->OnPointerEnter(this);
  }
}
void GameCellBase::OnPointerDown() {
  if (_isInteractable && listener_ != nullptr) {
    listener_->OnPointerDown(this);
  }
}
void GameCellBase::OnPointerExit() {
  if (_isInteractable && listener_ != nullptr) {
    listener_->OnPointerExit(this);
  }
}
void GameCellBase::OnPointerUp() {
  if (_isInteractable && listener_ != nullptr) {
    listener_->OnPointerUp(this);
  }
}

// Call it after Setup: without a label the letter is stored but not shown, and Setup does not
// write it later. _letter keeps its original case, so 'a' is stored while 'A' is displayed.
void GameCellBase::SetLetter(::Letter letter) {
  _letter = letter;
  if (engine::Text* label = text_.Get()) {
    label->SetText(lang::Utf::ToUtf8(std::u16string(1, lang::TextCase::ToUpper(letter._char))));
  }
}

std::string GameCellBase::Text() const {
  engine::Text* label = text_.Get();
  return label != nullptr ? label->GetText() : std::string();
}
