// The letter circle's input: lays a level's letters out on the circle, turns a drag over them into a typed
// word with a ray that joins the chosen letters and follows the finger, sorts the released word into its
// outcome (level word, collector word, already found, mistake, too short) and flies its letters into the
// cells or to the collector; also shuffles the circle and pools the flying letters the hints borrow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Crossword/AnimatedLetter.h"
#include "Crossword/CircleLetter.h"
#include "Crossword/ConstraintClips.h"
#include "Crossword/LetterCage.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"

class LetterEnterSystem : public engine::Component {
 public:
  // What a released word turned out to be.
  enum class Outcome {
    None = 0,
    LevelWord = 1,
    CollectorWord = 2,
    AlreadyFound = 3,
    AlreadyTaken = 4,
    Mistake = 5,
    Short = 6
  };

  struct Parts {
    engine::RectTransform* lettersCenter = nullptr;
    std::vector<CircleLetter*> letterSlots;
    engine::RectTransform* animatedLettersParent = nullptr;
    engine::RectTransform* printingWordField = nullptr;
    ConstraintClips* wordFieldAnimator = nullptr;
    engine::Image* wordFieldImage = nullptr;
    // Where collector words fly.
    engine::RectTransform* collector = nullptr;
  };

  static engine::Event<>& OnLevelEnded();
  // The 21 click pitches' factors, each the product of the steps up to it.
  static const std::array<float, 21>& PITCH_FACTOR();
  // The click pitch of the k-th index.
  static float ClickPitch(int k);

  void Setup(const Parts& parts);
  void PrepareGameElements(const std::u16string& letters);
  const std::u16string& Letters() const { return _letters; }
  // A pooled letter, created when the pool is empty; it leaves the pool.
  AnimatedLetter* GetFromStackExternal();
  // Every flying letter back into the pool, blank and hidden; the typed word emptied.
  void ResetLevel();
  void ShuffleLetterCircle();
  std::vector<engine::RectTransform*> GetWordLettersTransform(const std::u16string& word);
  void SwitchCircleLettersActivity(bool flag);
  void DeselectLetters();

  // The circle letters chosen in this gesture, in order.
  std::vector<CircleLetter*> ChosenLetters() const;
  // The typed word as it shows.
  std::string TypedWord() const;
  // The shown slots in slot order.
  std::vector<CircleLetter*> ShownSlots() const;
  engine::RectTransform* CurrentRay() const { return _currentRay.Get(); }
  Outcome LastOutcome() const { return _lastOutcome; }
  float LastClickPitch() const { return _lastClickPitch; }
  std::size_t PoolSize() const { return _letterStack.size(); }
  int32_t ShuffleRandomSeed() const { return _shuffleRandomSeed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void AddLetter(CircleLetter& letter);
  void RemoveLastLetter();
  void PointRay(engine::RectTransform& ray, engine::Vector2 worldTarget) const;
  bool CenterPoint(engine::Vector2 world, engine::Vector2& local) const;
  void PlayClick(int k);
  void RebuildField();
  engine::Routine RebuildFieldRoutine();
  void CheckWord();
  void FlyToCells(const std::string& word);
  void FlyToCollector();
  engine::Routine Flight(std::vector<engine::Handle<AnimatedLetter>> letters, bool toCells);
  void ReturnTypedLetters();
  engine::Routine NudgeCells(std::vector<engine::Handle<LetterCage>> cells);

  engine::Handle<engine::RectTransform> _lettersCenter;
  std::vector<engine::Handle<CircleLetter>> _letterSlots;
  std::vector<engine::Handle<CircleLetter>> _circleLetters;
  engine::Handle<engine::RectTransform> _currentRay;
  engine::Handle<engine::RectTransform> _animatedLettersParent;
  engine::Handle<engine::RectTransform> _printingWordField;
  engine::Handle<ConstraintClips> _wordFieldAnimator;
  engine::Handle<engine::Image> _wordFieldImage;
  engine::Handle<engine::RectTransform> _collector;
  std::vector<engine::Handle<AnimatedLetter>> _letterStack;
  std::vector<engine::Handle<AnimatedLetter>> _printingWordList;
  int32_t _shuffleRandomSeed = 0;
  std::u16string _letters;
  Outcome _lastOutcome = Outcome::None;
  float _lastClickPitch = 0;
};
