// The circle-crossword game's words for the interface language: the regular and calendar levels and the
// dictionary of extra words, loaded from the language's word files, with the search for the dictionary words
// a set of letters spells. The state is one copy per run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Crossword/CancelationAction.h"
#include "Crossword/LevelWords.h"
#include "Crossword/WordPropertiesBundle.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "lang/DateTime.h"

class WordsLogic : public engine::Component {
 public:
  static constexpr int EXPIRATION_SECONDS = 21600;
  static constexpr std::size_t kLetterSlots = 70;
  static constexpr std::string_view LevelsFileName = "levels_v3";
  static constexpr std::string_view PartsFileName = "parts";
  static constexpr std::string_view CalendarFileName = "calendar";
  static constexpr std::string_view FileExtension = ".txt";
  static constexpr std::string_view RemoteWordsPathTemplate = "additional_words/{0}/{1}";

  using CharFrequency = std::array<uint8_t, kLetterSlots>;
  using WordProperties = std::unordered_map<std::string, WordPropertiesBundle>;

  // Starts the load on this component; the interface object is not used.
  void LoadCurrentLangData(const engine::Component* splash);
  // Reads the three word files of the interface language unless that language is loaded already; a request
  // while another load runs waits for it. useSplashScreen is not used.
  static engine::Routine LoadCurrentLangDataCoroutine(bool useSplashScreen, bool force, bool all);
  // True when no load runs and the loaded words are the interface language's.
  static bool LoadedForCurrentLanguage();
  static void InitInNeeded();
  static bool Expired();

  // The level words and circle letters of a level (cycled into the list); std::logic_error when the list of
  // that kind is empty.
  static std::vector<std::string> GetWords(int level, bool isDailyGame);
  static std::string getGameLetters(int level, bool isDailyGame);
  static int GetCycledLevelNumber(int level, bool isDailyGame);
  static int GetLevelsCount();

  // The dictionary words the letters of `word` spell, other than the word itself, in dictionary order; kept
  // until the next load, so a repeated question gives the same list.
  static const std::vector<std::string>& getPartsOfWord(const std::string& word);
  static std::vector<std::string> getPartsFromDictionary(const std::string& word,
                                                         const std::vector<std::string>& dictionary);
  // Letter counts by the fixed slot table; a character without a slot is reported and not counted.
  static CharFrequency getCharFrequency(std::string_view word);
  static bool calculateIsPartOfWord(const CharFrequency& word, const CharFrequency& part);
  static bool isPartOfWord(std::string_view word, std::string_view part);
  // The slot of a letter, or -1.
  static int LetterSlot(char16_t letter);

  // Reads the cloud database's properties of the language's words; `onSuccess` also runs when they could
  // not be read from the answer.
  static std::shared_ptr<CancelationAction> LoadRemoteAdditionalWordsAsync(std::function<void()> onSuccess,
                                                                           std::function<void()> onFailed,
                                                                           bool all);
  static void LoadCachedAdditionalWords(bool all, std::string_view lang);
  static void ReplaceOldStreamingAssetsAbsoluteToRelativePathsForDataLang(std::string_view dataLang,
                                                                          std::string_view fileName);
  static void ReplaceRuStreamingAssetsPathsFromEmptyToRu(std::string_view fileName);

  // The folder a language's files live in: its own, English for a language without files.
  static std::string DataLanguage(std::string_view languageCode);
  // The entries of a level file's text, in file order.
  static std::vector<LevelWords> ParseLevels(std::string_view text);
  // The words of a dictionary file's text, in file order.
  static std::vector<std::string> ParseParts(std::string_view text);

  // The state, read by tests and the other parts of the circle game.
  static WordsLogic* Instance();
  static bool Inited();
  static bool Loading();
  static const std::string& LoadedLangCode();
  static std::optional<bool> AllAdditionalWords();
  static bool AdditionalWordsLoaded();
  static lang::DateTime ExpirationDate();
  static const std::vector<std::pair<std::string, std::string>>& MltWords();
  static const std::vector<std::string>& mOnlyParts();
  static const std::vector<LevelWords>& levelsWords();
  static const std::vector<LevelWords>& calendarWords();
  static const std::unordered_map<std::string, WordProperties>& mAdditionalWordDescriptions();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
