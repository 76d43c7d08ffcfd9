// The letter circle's layout, drag input, word check, flights and shuffle.
#include "Crossword/LetterEnterSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Crossword/CrosswordDataManager.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/WordsCollector.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Templates.h"
#include "engine/Waits.h"
#include "game/GameSound.h"
#include "lang/Random.h"
#include "lang/Utf.h"
#include "shell/TouchBlocker.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Kept in the process state rather than in a component, so the event does not depend on any one
// letter circle. The event is declared before its subscription because members are initialised in
// declaration order.
struct LetterEnterStatics {
  engine::Event<> levelEnded;
  engine::Subscription levelEndedDefault = levelEnded.Subscribe([] {});
};

constexpr engine::Color kTransparent{0, 0, 0, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// Repeats the seven steps three times, then turns them into running products. The first seven come
// to about 1.067, 1.2, 1.333, 1.5, 1.6, 1.778 and 2, so each group of seven doubles the one before
// and the last entry is 8.
std::array<float, 21> PitchTable() {
  constexpr std::array<float, 7> kSteps{16.0F / 15, 9.0F / 8,  10.0F / 9, 9.0F / 8,
                                        16.0F / 15, 10.0F / 9, 9.0F / 8};
  std::array<float, 21> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = kSteps[i % kSteps.size()];
  }
  for (std::size_t i = 1; i < table.size(); ++i) {
    // Works in place and has to go upwards, because entry i - 1 must already be a finished
    // product.
    table[i] *= table[i - 1];
  }
  return table;
}

}  // namespace

engine::Event<>& LetterEnterSystem::OnLevelEnded() {
  return engine::Process::Current().State<LetterEnterStatics>().levelEnded;
}

const std::array<float, 21>& LetterEnterSystem::PITCH_FACTOR() {
  static const std::array<float, 21> table = PitchTable();
  return table;
}

// k indexes the table directly and must lie in 0 to 20. Index 0 gives about 0.75 and index 9 about
// 1.87; from index 10 on, 3 * 0.7 = 2.1 and above is capped at 2.
float LetterEnterSystem::ClickPitch(int k) {
  return std::min(2.0F, PITCH_FACTOR()[static_cast<std::size_t>(k)] * 0.7F);
}

void LetterEnterSystem::Setup(const Parts& parts) {
  _lettersCenter = parts.lettersCenter;
  _letterSlots.clear();
  for (CircleLetter* slot : parts.letterSlots) {
    _letterSlots.emplace_back(slot);
  }
  _animatedLettersParent = parts.animatedLettersParent;
  _printingWordField = parts.printingWordField;
  _wordFieldAnimator = parts.wordFieldAnimator;
  _wordFieldImage = parts.wordFieldImage;
  _collector = parts.collector;
}

void LetterEnterSystem::Start() {
  _shuffleRandomSeed = CrosswordDataManager::ShuffleSeed();
  // Fills an empty pool with one letter ahead of the first touch. The getter takes the letter out
  // of the pool, so it is put back here.
  if (AnimatedLetter* ready = GetFromStackExternal()) {
    _letterStack.emplace_back(ready);
  }
  RebuildField();
}

// Takes from the front while returned letters join at the back. Each handle is erased before it is
// tested, so handles to destroyed letters drop out on the way. The result can be null if no letter
// can be created, and callers check for that.
AnimatedLetter* LetterEnterSystem::GetFromStackExternal() {
  while (!_letterStack.empty()) {
    engine::Handle<AnimatedLetter> first = _letterStack.front();
    _letterStack.erase(_letterStack.begin());
    if (AnimatedLetter* letter = first.Get()) {
      return letter;
    }
  }
  engine::GameObject* parent = _animatedLettersParent ? &_animatedLettersParent->gameObject() : &gameObject();
  engine::GameObject* object = engine::Templates::Instantiate(AnimatedLetter::kTemplateName, parent);
  return object != nullptr ? object->GetComponent<AnimatedLetter>() : nullptr;
}

std::vector<CircleLetter*> LetterEnterSystem::ShownSlots() const {
  std::vector<CircleLetter*> shown;
  for (const engine::Handle<CircleLetter>& slot : _letterSlots) {
    CircleLetter* letter = slot.Get();
    if (letter != nullptr && letter->Slot() != nullptr && letter->Slot()->gameObject().ActiveSelf()) {
      shown.push_back(letter);
    }
  }
  return shown;
}

// Slot i receives letter i. Slots past the word's length are hidden, and letters past the last
// slot get no place on the circle.
void LetterEnterSystem::PrepareGameElements(const std::u16string& letters) {
  if (engine::Image* field = _wordFieldImage.Get()) {
    field->SetColor(GameDialogWords::CurrentCrosswordTheme());
  }
  _letters = letters;
  const std::size_t n = letters.size();
  engine::GameObject* rays = _lettersCenter && _lettersCenter->gameObject().Child(0) != nullptr
                                 ? _lettersCenter->gameObject().Child(0)
                                 : nullptr;
  for (std::size_t i = 0; i < _letterSlots.size(); ++i) {
    CircleLetter* letter = _letterSlots[i].Get();
    if (letter == nullptr || letter->Slot() == nullptr) {
      continue;
    }
    engine::RectTransform& slot = *letter->Slot();
    slot.gameObject().SetActive(i < n);
    if (i >= n) {
      continue;
    }
    letter->SetLetter(letters[i]);
    letter->SwitchActivation(false);
    const float h = slot.Size().y;
    const float count = static_cast<float>(n);
    // The letter size shrinks as the count grows. With a slot height of 300, five letters give 1.2
    // * pi * 240 / 5, about 181, and six give about 157.
    const float d = 1.2F * std::numbers::pi_v<float> * (h - h / count) / count;
    letter->SetSize({d, d});
    // Turning the slot places the letter on the circle: with five letters, slot 1 stands at -72
    // degrees and slot 2 at -144.
    slot.SetRotation(-360.0F * static_cast<float>(i) / count);
    // Under this shared parent the ray no longer turns with its slot, so PointRay can set its
    // angle directly.
    if (engine::GameObject* ray = letter->ray.gO.Get(); ray != nullptr && rays != nullptr) {
      ray->SetParent(rays);
    }
  }
}

void LetterEnterSystem::SwitchCircleLettersActivity(bool flag) {
  for (CircleLetter* letter : ShownSlots()) {
    letter->SwitchRaycasterActivity(flag);
  }
}

// Clears only the circle's side of the gesture. The typed letters are in _printingWordList, which
// the caller has to empty itself.
void LetterEnterSystem::DeselectLetters() {
  for (const engine::Handle<CircleLetter>& chosen : _circleLetters) {
    if (CircleLetter* letter = chosen.Get()) {
      letter->SwitchActivation(false);
    }
  }
  _currentRay = nullptr;
  _circleLetters.clear();
}

std::vector<CircleLetter*> LetterEnterSystem::ChosenLetters() const {
  std::vector<CircleLetter*> chosen;
  for (const engine::Handle<CircleLetter>& letter : _circleLetters) {
    if (CircleLetter* l = letter.Get()) {
      chosen.push_back(l);
    }
  }
  return chosen;
}

// Skips hidden letters and those with no character. The result is UTF-8 so that it can be compared
// with the level words and the used words.
std::string LetterEnterSystem::TypedWord() const {
  std::u16string word;
  for (const engine::Handle<AnimatedLetter>& typed : _printingWordList) {
    if (AnimatedLetter* letter = typed.Get(); letter != nullptr && letter->gameObject().ActiveSelf()) {
      if (const char16_t c = letter->GetLetter(); c != 0) {
        word.push_back(c);
      }
    }
  }
  return lang::Utf::ToUtf8(word);
}

// Each slot is removed once matched, so a letter that occurs twice in the word takes two different
// slots. A character with no free slot is skipped, which makes the chain shorter than the word.
std::vector<engine::RectTransform*> LetterEnterSystem::GetWordLettersTransform(const std::u16string& word) {
  std::vector<CircleLetter*> free = ShownSlots();
  std::vector<engine::RectTransform*> chain;
  for (const char16_t c : word) {
    auto found =
        std::find_if(free.begin(), free.end(), [c](const CircleLetter* l) { return l->Letter == c; });
    if (found != free.end()) {
      chain.push_back(&(*found)->Transform());
      free.erase(found);
    }
  }
  return chain;
}

bool LetterEnterSystem::CenterPoint(engine::Vector2 world, engine::Vector2& local) const {
  const engine::RectTransform* centre = _lettersCenter.Get();
  return centre != nullptr && centre->TryScreenPointToLocalPoint(world, local);
}

// Turns and stretches the ray from its own anchored position to the target, in the circle centre's
// coordinates. An offset of (30, 40) gives about 53 degrees and a length of 50; the thickness
// stays. If the point can't be converted, the ray is left as it was.
void LetterEnterSystem::PointRay(engine::RectTransform& ray, engine::Vector2 worldTarget) const {
  engine::Vector2 target;
  if (!CenterPoint(worldTarget, target)) {
    return;
  }
  const engine::Vector2 d = target - ray.AnchoredPosition();
  ray.SetRotation(std::atan2(d.y, d.x) * 180.0F / std::numbers::pi_v<float>);
  ray.SetSizeDelta({d.Length(), ray.SizeDelta().y});
}

void LetterEnterSystem::PlayClick(int k) {
  _lastClickPitch = ClickPitch(k % 21);
  GameSound::Play(gameObject(), "letter", _lastClickPitch);
}

// Runs the gesture frame by frame: pick or undo a letter, stretch the ray to the pointer, then
// check the word on release. The release comes last so that a letter reached in that same frame
// still counts.
void LetterEnterSystem::Update() {
  if (!engine::Input::PointerDown() && !engine::Input::PointerHeld() && !engine::Input::PointerUp()) {
    // A release the frame loop never saw (the pointer left the window) still ends the gesture.
    if (!_circleLetters.empty()) {
      CheckWord();
    }
    return;
  }
  const engine::Vector2 position = engine::Input::PointerPosition();
  // The lock stops only the picking of letters. The ray still follows and a release still checks
  // the word, so a gesture caught by a lock can finish.
  if (!TouchBlocker::IsLocked()) {
    const engine::RaycastResult deepest = engine::EventSystem::DeepestHit(position);
    CircleLetter* touched = deepest.IsValid() ? deepest.gameObject->GetComponent<CircleLetter>() : nullptr;
    if (touched != nullptr) {
      if (_circleLetters.empty()) {
        GameDialogWords::HideTutorialIfNeeded();
      }
      const std::vector<CircleLetter*> chosen = ChosenLetters();
      if (std::find(chosen.begin(), chosen.end(), touched) == chosen.end()) {
        // Going back to the letter before the last undoes the last one. With A, B, C chosen,
        // touching B drops C, while touching A or C changes nothing.
        AddLetter(*touched);
      } else if (chosen.size() > 1 && chosen[chosen.size() - 2] == touched) {
        RemoveLastLetter();
      }
    }
  }
  if (engine::RectTransform* ray = _currentRay.Get()) {
    PointRay(*ray, position);
  }
  if (engine::Input::PointerUp() && !_circleLetters.empty()) {
    CheckWord();
  }
}

void LetterEnterSystem::AddLetter(CircleLetter& letter) {
  // The previous letter's ray is fixed to the new letter's centre now, because _currentRay is
  // about to change and Update will no longer move the old one.
  if (engine::RectTransform* ray = _currentRay.Get()) {
    PointRay(*ray, letter.Transform().Position());
  }
  _circleLetters.emplace_back(&letter);
  if (AnimatedLetter* typed = GetFromStackExternal()) {
    _printingWordList.emplace_back(typed);
    typed->SetLetter(letter.Letter);
    // Starts transparent because it has no place in the word yet. RebuildFieldRoutine positions it
    // and then turns it white.
    typed->ForceSetColor(kTransparent);
    typed->gameObject().SetActive(true);
    typed->Rect().SetLocalScale(1.0F);
  }
  // The count already includes this letter, so the first letter plays index 1, a pitch of 0.84.
  PlayClick(static_cast<int>(_circleLetters.size()) % 21);
  RebuildField();
  letter.SwitchActivation(true);
  engine::RectTransform* ray = letter.ray.ray.Get();
  if (ray != nullptr) {
    ray->gameObject().SetActive(true);
  }
  // With every letter of the level typed there is nothing left to join, so no ray follows the
  // pointer and this letter's ray is given zero length.
  if (_printingWordList.size() >= _letters.size()) {
    _currentRay = nullptr;
    if (ray != nullptr) {
      ray->SetSizeDelta({0, ray->SizeDelta().y});
    }
    return;
  }
  _currentRay = ray;
  engine::Vector2 local;
  if (ray != nullptr && CenterPoint(letter.Transform().Position(), local)) {
    ray->SetAnchoredPosition(local);
    // Zero length is only the starting state: Update calls PointRay after AddLetter in the same
    // frame and stretches it to the pointer.
    ray->SetSizeDelta({0, ray->SizeDelta().y});
  }
}

// Needs at least two chosen letters, since back() is read again after the pop. Update checks this
// before calling.
void LetterEnterSystem::RemoveLastLetter() {
  if (CircleLetter* last = _circleLetters.back().Get()) {
    last->SwitchActivation(false);
  }
  _circleLetters.pop_back();
  if (!_printingWordList.empty()) {
    if (AnimatedLetter* typed = _printingWordList.back().Get()) {
      typed->gameObject().SetActive(false);
    }
    _printingWordList.pop_back();
  }
  RebuildField();
  CircleLetter* now = _circleLetters.back().Get();
  // The ray of the letter that is now last follows the pointer again; it had been fixed to the
  // removed letter.
  _currentRay = now != nullptr ? now->ray.ray : engine::Handle<engine::RectTransform>{};
  PlayClick((static_cast<int>(_circleLetters.size()) - 1) % 21);
}

void LetterEnterSystem::RebuildField() {
  StartCoroutine(RebuildFieldRoutine());
}

// The typed list is read after the wait, so changes made later in the same frame are included, and
// several requests in one frame lay out the same word. Raw pointers are used only after this
// single suspension.
engine::Routine LetterEnterSystem::RebuildFieldRoutine() {
  co_await engine::WaitForEndOfFrame();
  ConstraintClips* animator = _wordFieldAnimator.Get();
  std::vector<AnimatedLetter*> typed;
  for (const engine::Handle<AnimatedLetter>& letter : _printingWordList) {
    if (AnimatedLetter* l = letter.Get()) {
      typed.push_back(l);
    }
  }
  if (typed.empty()) {
    if (animator != nullptr) {
      animator->SetBool("isVisible", false);
    }
    co_return;
  }
  if (animator != nullptr) {
    animator->SetBool("isVisible", true);
  }
  engine::RectTransform* field = _printingWordField.Get();
  engine::RectTransform* parent = _animatedLettersParent.Get();
  if (field == nullptr || parent == nullptr) {
    co_return;
  }
  float width = 0;
  for (AnimatedLetter* letter : typed) {
    width += letter->GetWidth();
  }
  engine::Vector2 centre;
  if (!parent->TryScreenPointToLocalPoint(field->Position(), centre)) {
    co_return;
  }
  // Letters are set side by side around the field's centre. Widths 20, 30 and 20 about a centre at
  // 0 start at -35 and put the letters at -25, 0 and 25.
  float x = centre.x - width / 2;
  for (AnimatedLetter* letter : typed) {
    const float w = letter->GetWidth();
    engine::RectTransform& rect = letter->Rect();
    // The target is a local position but the setter takes an anchored one. Adding the present
    // difference between the two converts it.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - rect.LocalPosition() +
                             engine::Vector2{x + w / 2, centre.y});
    x += w;
  }
  typed.back()->ForceSetColor(kWhite);
  // The width is measured in the letters' parent and has to be converted to the field's scale. A
  // width of 70 with scales 2 and 1 gives 140 + 30 = 170. The lower bound on the divisor prevents
  // a division by zero.
  field->SetSizeDelta(
      {width * parent->LossyScale().x / std::max(field->LossyScale().x, 0.0001F) + 30, field->SizeDelta().y});
}

// Sorts the word by the first case that fits: a level word not yet used, then a word the collector
// accepts, then the refusals. A level word that is already used is therefore still offered to the
// collector before it counts as found.
void LetterEnterSystem::CheckWord() {
  // Read before anything else, because each branch empties the typed list.
  const std::string word = TypedWord();
  const GameWordsMap& words = GameDialogWords::GameWords();
  std::vector<std::string>& used = GameDialogWords::UsedWords();
  const bool levelWord =
      std::any_of(words.begin(), words.end(), [&](const auto& entry) { return entry.first == word; });
  const bool isUsed = std::find(used.begin(), used.end(), word) != used.end();
  if (levelWord && !isUsed) {
    _lastOutcome = Outcome::LevelWord;
    FlyToCells(word);
  } else if (WordsCollector::CheckInputWord(word)) {
    _lastOutcome = Outcome::CollectorWord;
    FlyToCollector();
    GameDialogWords::OnWordSubmitted(word);
  } else {
    if (levelWord) {
      _lastOutcome = Outcome::AlreadyFound;
      std::vector<engine::Handle<LetterCage>> cells;
      for (const auto& [text, views] : words) {
        if (text == word) {
          cells = views;
        }
      }
      StartCoroutine(NudgeCells(std::move(cells)));
      GameDialogWords::OnAlreadyFilledAcceptedWordSubmitted(word);
    } else if (isUsed) {
      _lastOutcome = Outcome::AlreadyTaken;
      WordsCollector::ShowMessage(engine::Localization::Translate("This word already submitted"), 2);
      // Counted in UTF-16 units, not bytes: two Cyrillic letters take four bytes in UTF-8 but are
      // still too short. Three letters or more count as a mistake.
      GameDialogWords::OnAlreadyFilledAcceptedWordSubmitted(word);
    } else if (lang::Utf::ToUtf16(word).size() > 2) {
      _lastOutcome = Outcome::Mistake;
      GameDialogWords::OnInputMistake(word);
    } else {
      _lastOutcome = Outcome::Short;
    }
    // Only refused letters go straight back to the pool; in the two accepted cases the flight has
    // already taken them.
    ReturnTypedLetters();
  }
  DeselectLetters();
  if (PacksDataManager::LastAvailableGlobalLevelNumber() == 0) {
    GameDialogWords::ShowFirstLevelTutorialDelayed(1.2F);
  }
}

void LetterEnterSystem::ReturnTypedLetters() {
  for (const engine::Handle<AnimatedLetter>& typed : _printingWordList) {
    if (AnimatedLetter* letter = typed.Get()) {
      letter->gameObject().SetActive(false);
      _letterStack.push_back(typed);
    }
  }
  _printingWordList.clear();
  RebuildField();
}

// Takes the cells by value because the routine goes on after CheckWord has returned. The starts
// are 0.03 seconds apart, so the 0.3 second nudges overlap and run along the word as a wave.
engine::Routine LetterEnterSystem::NudgeCells(std::vector<engine::Handle<LetterCage>> cells) {
  for (const engine::Handle<LetterCage>& cell : cells) {
    if (LetterCage* cage = cell.Get()) {
      cage->AlreadySubmitedLetterAnimation();
    }
    co_await engine::WaitForSeconds(0.03);
  }
}

void LetterEnterSystem::FlyToCells(const std::string& word) {
  // The flight gets its own copy and the typed list is emptied at once, so a new word can be typed
  // while these letters are still moving.
  std::vector<engine::Handle<AnimatedLetter>> flight = _printingWordList;
  _printingWordList.clear();
  std::vector<engine::Handle<LetterCage>> cells;
  for (const auto& [text, views] : GameDialogWords::GameWords()) {
    if (text == word) {
      cells = views;
    }
  }
  const engine::Color theme = GameDialogWords::CurrentCrosswordTheme();
  // Letter i belongs to cell i. The loop runs backwards because erasing entry i then moves only
  // entries that were already handled.
  for (std::size_t i = std::min(flight.size(), cells.size()); i-- > 0;) {
    LetterCage* cell = cells[i].Get();
    AnimatedLetter* letter = flight[i].Get();
    if (cell == nullptr || letter == nullptr) {
      continue;
    }
    if (cell->IsClear()) {
      letter->SetColorConstraint(kWhite);
      letter->SetRectConstraint(cell->ElementRect());
      cell->SetConstraintColor(theme);
      cell->Paint();
      // The cell counts as filled now, not when the letter lands, so the word check and the save
      // below already see it that way.
      cell->SetIsClear(false);
    } else {
      // The cell already shows its letter, so the typed one is hidden and leaves the flight. If a
      // hint had filled the cell, it now takes the look of a found one: theme colour for the
      // paint, white for the letter inside.
      if (cell->IsHinted()) {
        cell->SetIsHinted(false);
        cell->SetConstraintColor(theme);
        cell->Paint();
        if (engine::RectTransform* element = cell->ElementRect()) {
          if (auto* shown = element->gameObject().GetComponentInChildren<AnimatedLetter>()) {
            shown->StartColorOnlyAnimation(kWhite);
          }
        }
      }
      letter->Hide(false);
      flight.erase(flight.begin() + static_cast<std::ptrdiff_t>(i));
    }
    GameDialogWords::CheckWordByLetter(cell);
  }
  GameDialogWords::OnLevelWordSubmitted(word);
  // Saving follows the loop and the submission, so the stored level includes the new cells. The
  // level's end is checked before the flight has even started.
  GameDialogWords::SaveLevelData();
  GameDialogWords::EndLevelIfNeeded();
  StartCoroutine(Flight(std::move(flight), true));
}

void LetterEnterSystem::FlyToCollector() {
  std::vector<engine::Handle<AnimatedLetter>> flight = _printingWordList;
  _printingWordList.clear();
  for (const engine::Handle<AnimatedLetter>& typed : flight) {
    if (AnimatedLetter* letter = typed.Get()) {
      letter->SetColorConstraint(kBlack);
      letter->SetRectConstraint(_collector.Get());
    }
  }
  StartCoroutine(Flight(std::move(flight), false));
}

engine::Routine LetterEnterSystem::Flight(std::vector<engine::Handle<AnimatedLetter>> letters, bool toCells) {
  co_await engine::WaitForSeconds(0.1);
  for (const engine::Handle<AnimatedLetter>& typed : letters) {
    if (AnimatedLetter* letter = typed.Get()) {
      letter->AnimateAll(toCells, !toCells, toCells);
    }
    co_await engine::WaitForSeconds(0.03);
  }
  RebuildField();
}

// Gathers the letters still under the flying letters' parent and resets the whole pool. The typed
// list is emptied as well, since its letters may now be in the pool and must not be held in both
// places.
void LetterEnterSystem::ResetLevel() {
  if (engine::RectTransform* parent = _animatedLettersParent.Get()) {
    for (AnimatedLetter* letter : parent->gameObject().GetComponentsInChildren<AnimatedLetter>(true)) {
      // A letter listed twice could be handed out to two users at once, so those already in the
      // pool are passed over.
      const bool pooled =
          std::any_of(_letterStack.begin(), _letterStack.end(),
                      [letter](const engine::Handle<AnimatedLetter>& h) { return h.Get() == letter; });
      if (!pooled) {
        _letterStack.emplace_back(letter);
      }
    }
  }
  for (const engine::Handle<AnimatedLetter>& pooled : _letterStack) {
    if (AnimatedLetter* letter = pooled.Get()) {
      letter->Reset();
    }
  }
  _printingWordList.clear();
  DeselectLetters();
  RebuildField();
}

void LetterEnterSystem::ShuffleLetterCircle() {
  TouchBlocker::RequestDisable(1);
  // The order depends only on the seed and the present order of the slots, so the same two give
  // the same shuffle.
  lang::Random random(_shuffleRandomSeed);
  std::vector<CircleLetter*> pool = ShownSlots();
  const std::size_t n = pool.size();
  std::vector<CircleLetter*> order(n, nullptr);
  // Fills the places from last to first. With A, B, C, the last place gets A or B, and C, drawn
  // only once it is alone, always ends up first.
  for (std::size_t p = n; p-- > 0;) {
    // The upper bound is left out, so the pool's last entry is drawn only when it is the only one left.
    const auto index =
        static_cast<std::size_t>(random.Next(0, std::max(0, static_cast<int>(pool.size()) - 1)));
    order[p] = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  }
  std::vector<engine::Handle<CircleLetter>> slots;
  for (CircleLetter* letter : order) {
    slots.emplace_back(letter);
  }
  // Slots that took no part are kept behind the shown ones, so the shown slots stay at the front,
  // where PrepareGameElements expects letters 0 to n - 1.
  for (const engine::Handle<CircleLetter>& slot : _letterSlots) {
    if (std::find(order.begin(), order.end(), slot.Get()) == order.end()) {
      slots.push_back(slot);
    }
  }
  _letterSlots = std::move(slots);
  // Rebuilt in the new order so that _letters again matches the slots one to one.
  _letters.clear();
  for (std::size_t p = 0; p < n; ++p) {
    _letters.push_back(order[p]->Letter);
    // The same angle rule as in PrepareGameElements: with four letters, place 1 is at -90 degrees.
    // With no shown slots the loop doesn't run, so there is no division by zero.
    order[p]->AnimateShuffle(-360.0F * static_cast<float>(p) / static_cast<float>(n));
  }
  // The next shuffle gets a new seed, and it is handed to the data manager before the level is
  // saved. Start reads it back from there.
  ++_shuffleRandomSeed;
  CrosswordDataManager::SetShuffleSeed(_shuffleRandomSeed);
  GameDialogWords::SaveLevelData();
}
