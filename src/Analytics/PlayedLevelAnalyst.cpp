// The statistics collector of one level.
#include "Analytics/PlayedLevelAnalyst.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "core/Crashlytics.h"
#include "core/Logger.h"
#include "engine/Time.h"
#include "lang/Format.h"
#include "lang/Utf.h"

namespace {

// A random 128-bit identifier as 32 lower-case hexadecimal digits.
std::string NewGameId() {
  // Seeded once, at the first call; later ids continue the same sequence.
  static std::mt19937_64 generator{std::random_device{}()};
  // Two numbers padded to 16 digits each, plus the terminating zero: 33 bytes.
  char digits[33];
  std::snprintf(digits, sizeof digits, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                static_cast<unsigned long long>(generator()));
  return digits;
}

}  // namespace

PlayedLevelAnalyst::PlayedLevelAnalyst(std::string packId, int levelNumber, int globalLevel,
                                       std::string levelManagerId, std::optional<std::string> packWord,
                                       ::LevelDescriptor descriptor, std::vector<std::string> levelWords)
    : lastActionTime(engine::Time::TickCount()), levelWords(std::move(levelWords)) {
  // This lookup must stay ahead of the next statement, which moves packId away. It also needs
  // PlayedLevelsDataManager::Init to have run; before that it finds nothing and tries becomes 0. A
  // stored record with 0 tries gives 1.
  const PlayedLevelData* stored =
      PlayedLevelsDataManager::GetPlayedLevelDataById(PlayedLevelData::GetLocalLevelId(packId, levelNumber));
  const int tries = stored != nullptr ? stored->tries + 1 : 0;
  gameData = PlayedLevelData(std::move(packId), levelNumber, globalLevel, std::move(packWord), NewGameId(),
                             tries, std::move(levelManagerId), std::move(descriptor));
}

void PlayedLevelAnalyst::FillLevelDataAnalytic(const std::vector<std::string>& words) {
  int total = 0;
  for (const std::string& word : words) {
    // Words of 4 and 5 units give a total of 9 and a mean of 4.5. Both results go straight into
    // the record, so Build does not copy them.
    total += static_cast<int>(lang::Utf::ToUtf16(word).size());
  }
  const int count = static_cast<int>(words.size());
  // A level without words would give 0/0, which no JSON text can hold.
  gameData.avgWordLength = count > 0 ? static_cast<float>(total) / static_cast<float>(count) : 0.0f;
  gameData.wordCount = count;
}

int PlayedLevelAnalyst::OnAction() {
  const int32_t now = engine::Time::TickCount();
  // The difference of the 32-bit counts survives their wrap-around; a count that went back (the device
  // restarted since the level was saved) gives a negative gap, which counts as none.
  const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) -
                                            static_cast<uint32_t>(static_cast<int32_t>(lastActionTime)));
  float gap = std::max(0, elapsed) / 1000.0f;
  // A gap of 200 seconds is over the limit of 180, so it counts as 30 and the flag marks the level
  // time as partly assumed. The flag is not cleared by later actions.
  if (gap > IgnoreLevelTimeAfterSeconds) {
    isWasActionTimeReset = true;
    gap = ActionTimeInsteadIgnoredSeconds;
  }
  // The fraction is cut: a gap of 2900 ms adds 2 seconds, and the next gap is measured from now,
  // so the remaining 900 ms are not carried over.
  const int increment = static_cast<int>(gap);
  levelTime += increment;
  lastActionTime = now;
  return increment;
}

int PlayedLevelAnalyst::AcceptWord() {
  // The clock runs once per word. The increment is returned so that InputLevelWord can add the
  // same seconds to its own total without a second OnAction, which would measure a gap of almost
  // nothing.
  const int increment = OnAction();
  currentMistakeStrike = 0;
  acceptedWordsCount += 1;
  acceptedWordsInputTime += increment;
  return increment;
}

void PlayedLevelAnalyst::InputAcceptedWord(std::string_view word) {
  // Sent before the clock runs, so the event's level time does not yet include the gap that ended
  // with this word. The other word events keep the same order.
  AndroidIosFirebaseAnalyticsManager::LogInputAcceptedWord(gameData, levelTime, word);
  AcceptWord();
}

void PlayedLevelAnalyst::InputAlreadyFilledAcceptedWord(std::string_view) {
  // A repeated word sends no event and leaves the mistake streak as it is; its time goes only into
  // the level time.
  alreadyFilledAcceptedWords += 1;
  OnAction();
}

void PlayedLevelAnalyst::InputMistake(std::string_view word) {
  AndroidIosFirebaseAnalyticsManager::LogInputMistake(gameData, levelTime, word);
  mistakesAmount += 1;
  currentMistakeStrike += 1;
  // Two mistakes, an accepted word and one more mistake leave the current streak at 1 and the
  // longest at 2.
  maxMistakeStrike = std::max(maxMistakeStrike, currentMistakeStrike);
  OnAction();
}

void PlayedLevelAnalyst::InputLevelWord(std::string_view word) {
  AndroidIosFirebaseAnalyticsManager::LogInputLevelWord(gameData, levelTime, word);
  // A level word is an accepted word too, so its seconds are in both input times.
  levelWordsInputTime += AcceptWord();
}

void PlayedLevelAnalyst::InputLevelWordWrongPosition(std::string_view word) {
  // Only the first entry of a word in a wrong position sends the event and counts as accepted. A
  // repeat counts as already filled and does not end the mistake streak. The list is saved with
  // the level, so this holds after a restore.
  if (std::find(levelWordInWrongPosition.begin(), levelWordInWrongPosition.end(), word) !=
      levelWordInWrongPosition.end()) {
    alreadyFilledAcceptedWords += 1;
    OnAction();
    return;
  }
  levelWordInWrongPosition.emplace_back(word);
  AndroidIosFirebaseAnalyticsManager::LogInputLevelWordWrongPosition(gameData, levelTime, word);
  AcceptWord();
}

void PlayedLevelAnalyst::LetterBonusUsed() {
  AndroidIosFirebaseAnalyticsManager::LogLetterBonusUsed(gameData, levelTime);
}

void PlayedLevelAnalyst::WordBonusUsed() {
  AndroidIosFirebaseAnalyticsManager::LogWordBonusUsed(gameData, levelTime);
}

void PlayedLevelAnalyst::Build() {
  // The record is a snapshot: actions after this change the counters but not the record, until
  // Build runs again.
  gameData.levelTime = levelTime;
  gameData.acceptedWordsInputTime = acceptedWordsInputTime;
  gameData.acceptedWordsCount = acceptedWordsCount;
  gameData.mistakesAmount = mistakesAmount;
  gameData.maxMistakeStrike = maxMistakeStrike;
  gameData.alreadyFilledAcceptedWords = alreadyFilledAcceptedWords;
  gameData.levelWordsInputTime = levelWordsInputTime;
  gameData.isWasActionTimeReset = isWasActionTimeReset;
  gameData.levelWords = levelWords;
  _isDataBuilt = true;
}

void PlayedLevelAnalyst::FakeBuild(int fakeLevelTime) {
  // Writes only the record and leaves the live counters alone, so a later Build would replace
  // these figures with the counted ones.
  gameData.levelTime = fakeLevelTime;
  gameData.acceptedWordsInputTime = fakeLevelTime;
  gameData.levelWordsInputTime = fakeLevelTime;
  gameData.levelWords = levelWords;
  gameData.acceptedWordsCount = LevelWordsCount();
  gameData.alreadyFilledAcceptedWords = LevelWordsCount();
  gameData.mistakesAmount = 0;
  gameData.maxMistakeStrike = 0;
  gameData.isWasActionTimeReset = false;
  _isDataBuilt = true;
}

bool PlayedLevelAnalyst::ReportIfNotBuilt() const {
  // True tells the caller to stop: Send and Save both return without touching the event sink or
  // the store.
  if (_isDataBuilt) {
    return false;
  }
  Debugging::Crashlytics::LogException(std::runtime_error(std::string(DidntBuildErrorText)));
  Logger::E(DidntBuildErrorText);
  return true;
}

void PlayedLevelAnalyst::Send() {
  if (ReportIfNotBuilt()) {
    return;
  }
  AndroidIosFirebaseAnalyticsManager::LogLevelComplete(gameData.AnalyticParam());
  const int level = gameData.globalLevel;
  // The two event names overlap: levels 16 and 64 send both "lvl_complete_" and "level_complete_",
  // level 256 sends only the second, and level 100 neither.
  if (level <= 99) {
    AndroidIosFirebaseAnalyticsManager::SendEvent(lang::Format("lvl_complete_{0}", level));
  }
  if (level == 16 || level == 64 || level == 256) {
    AndroidIosFirebaseAnalyticsManager::SendEvent(lang::Format("level_complete_{0}", level));
  }
}

void PlayedLevelAnalyst::Save() {
  // Checked before the built flag, so a level that already has a record ends here without a
  // report, and the first stored result stays.
  if (PlayedLevelsDataManager::GetPlayedLevelDataById(gameData.LocalLevelId()) != nullptr) {
    return;
  }
  if (ReportIfNotBuilt()) {
    return;
  }
  PlayedLevelsDataManager::SetPlayedLevelData(gameData);
  // SetPlayedLevelData changes only the store in memory; this call writes it to the settings.
  PlayedLevelsDataManager::SaveAnalytics();
}
