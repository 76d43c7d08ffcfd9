// Measures how fast the player picks circle letters: a stopwatch over the gaps between picks, dropped after a
// pause of 3 s, folded on request into the moving average of the saved crossword state; and three values per
// level in the settings store.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

// A stopwatch over the real time since start.
class Stopwatch {
 public:
  void Start();
  void Reset();
  void Restart();
  bool IsRunning() const { return running_; }
  double ElapsedSeconds() const;

 private:
  bool running_ = false;
  double startedAt_ = 0;
};

class EnteringWordsTimeObserver : public engine::Component {
 public:
  static constexpr std::string_view kEnteringWordsLevelKey = "EnteringWordsTimeObserver_EnteringWordsLevel";
  static constexpr std::string_view kEnteringWordsTimeKey = "EnteringWordsTimeObserver_EnteringWordsTime";
  static constexpr std::string_view kEnteredWordsNumberKey = "EnteringWordsTimeObserver_EnteredWordsNumber";
  static constexpr double WordTimeInterval = 50;
  static constexpr double LetterTimeInterval = 3;

  static void OnLevelChanged();
  static void OnCharPick();
  static void OnWordChanged(const std::string& oldWord, const std::string& newWord);
  static void OnResetWordClicked();
  static void ResetLetterWatch();
  // Folds the series into the average; a series without counted gaps changes nothing.
  static void RecalculateLetterInputSpeed();

  static float LetterElapsedTime();
  static int LettersCurrentNumber();
  static bool LetterWatchRunning();

 protected:
  void Update() override;
};
