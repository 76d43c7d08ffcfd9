// The letter input speed's stopwatches, series and stored per-level values.
#include "Crossword/EnteringWordsTimeObserver.h"

#include "Crossword/CrosswordDataManager.h"
#include "core/Console.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "game/Completed/LevelManager.h"
#include "lang/Format.h"
#include "lang/Utf.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Shared by all observers. lettersCurrentNumber counts the gaps between picks, not the letters,
// and letterElapsedTime is the sum of those gaps in seconds.
struct ObserverStatics {
  Stopwatch wordStopWatch;
  Stopwatch letterStopWatch;
  float letterElapsedTime = 0;
  int lettersCurrentNumber = 0;
};

ObserverStatics& Statics() {
  return engine::Process::Current().State<ObserverStatics>();
}

}  // namespace

// Does nothing when already running, so the first start time stands; Restart is the one that moves
// it.
void Stopwatch::Start() {
  if (!running_) {
    running_ = true;
    startedAt_ = engine::Time::RealtimeSinceStartupAsDouble();
  }
}

void Stopwatch::Reset() {
  running_ = false;
  startedAt_ = 0;
}

void Stopwatch::Restart() {
  running_ = true;
  startedAt_ = engine::Time::RealtimeSinceStartupAsDouble();
}

// A stopped watch reads 0, as there is no paused state. The time has to be read before Reset or
// Restart discards it.
double Stopwatch::ElapsedSeconds() const {
  return running_ ? engine::Time::RealtimeSinceStartupAsDouble() - startedAt_ : 0;
}

void EnteringWordsTimeObserver::OnLevelChanged() {
  engine::Settings& store = engine::Settings::Current();
  const int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  // Stored values are cleared only when the level number differs, so returning to the same level
  // keeps its time and word count.
  if (store.GetInt(kEnteringWordsLevelKey, 0) != level) {
    store.SetInt(kEnteringWordsLevelKey, level);
    store.SetFloat(kEnteringWordsTimeKey, 0);
    store.SetInt(kEnteredWordsNumberKey, 0);
  }
  Statics().wordStopWatch.Reset();
  ResetLetterWatch();
}

void EnteringWordsTimeObserver::ResetLetterWatch() {
  ObserverStatics& s = Statics();
  s.letterStopWatch.Reset();
  s.letterElapsedTime = 0;
  s.lettersCurrentNumber = 0;
}

void EnteringWordsTimeObserver::Update() {
  ObserverStatics& s = Statics();
  if (s.wordStopWatch.IsRunning() && s.wordStopWatch.ElapsedSeconds() >= WordTimeInterval) {
    s.wordStopWatch.Reset();
  }
  // A pause this long drops the whole series, not just the last gap, so idle time never enters the
  // average.
  if (s.letterStopWatch.IsRunning() && s.letterStopWatch.ElapsedSeconds() >= LetterTimeInterval) {
    ResetLetterWatch();
  }
}

void EnteringWordsTimeObserver::OnCharPick() {
  Debugging::Console::Log("OnCharPick");
  ObserverStatics& s = Statics();
  if (s.letterStopWatch.IsRunning()) {
    s.letterElapsedTime += static_cast<float>(s.letterStopWatch.ElapsedSeconds());
    ++s.lettersCurrentNumber;
    s.letterStopWatch.Restart();
  } else {
    s.letterStopWatch.Start();
  }
}

void EnteringWordsTimeObserver::OnWordChanged(const std::string& oldWord, const std::string& newWord) {
  // Compares lengths in UTF-16 units, since a letter outside ASCII takes several bytes in UTF-8
  // and would look like several letters.
  const std::size_t oldLength = lang::Utf::ToUtf16(oldWord).size();
  const std::size_t newLength = lang::Utf::ToUtf16(newWord).size();
  if (newLength == 0) {
    // Undoing a lone letter ends the series, but a longer word cleared at once keeps its gaps for
    // RecalculateLetterInputSpeed.
    if (oldLength == 1) {
      ResetLetterWatch();
    }
  } else if (newLength > oldLength) {
    OnCharPick();
  } else {
    ResetLetterWatch();
  }
}

void EnteringWordsTimeObserver::OnResetWordClicked() {
  ResetLetterWatch();
}

void EnteringWordsTimeObserver::RecalculateLetterInputSpeed() {
  ObserverStatics& s = Statics();
  const int n = s.lettersCurrentNumber;
  // No complete gap means nothing to average, and the division by n below would fail.
  if (n == 0) {
    ResetLetterWatch();
    return;
  }
  const double v = CrosswordDataManager::LetterInputSpeed();
  const double t = s.letterElapsedTime;
  const Completed::LevelManager* manager = Completed::LevelManager::Instance();
  const int level = manager != nullptr ? manager->CurrentLevelNumber() : 0;
  const double weight = level != 0 ? 100 : 40;
  // A running average in seconds per letter, where n new gaps replace n of the weight's shares.
  // With v = 0.5, n = 4, t = 1.2 and weight 100 it gives (48 + 1.2) / 100 = 0.492. At level 0, or
  // without a manager, the weight of 40 gives 0.48, so the value adapts faster.
  const double next = (v * (weight - n) + (t / n) * n) / weight;
  CrosswordDataManager::SetLetterInputSpeed(next);
  Debugging::Console::Log(
      lang::Format("RecalculateLetterInputSpeed:\n") + lang::Format("previousLetterInputSpeed: {0}\n", v) +
      lang::Format("LetterInputSpeed: {0}\n", next) + lang::Format("lastLetterInputSpeed: {0}\n", t / n) +
      lang::Format("_lettersCurrentNumber: {0}\n", n));
  ResetLetterWatch();
}

float EnteringWordsTimeObserver::LetterElapsedTime() {
  return Statics().letterElapsedTime;
}
int EnteringWordsTimeObserver::LettersCurrentNumber() {
  return Statics().lettersCurrentNumber;
}
bool EnteringWordsTimeObserver::LetterWatchRunning() {
  return Statics().letterStopWatch.IsRunning();
}
