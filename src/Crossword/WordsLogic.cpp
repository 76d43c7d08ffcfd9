// Loading, cycling and the dictionary search of the circle-crossword words.
#include "Crossword/WordsLogic.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "FileParser/FileLoader.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/FirebaseDBManager.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "lang/Format.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"
#include "services/Crashlytics.h"

namespace {

// Loads the current language's level, calendar and dictionary files into state held by the
// process, then serves level words and finds the dictionary words that can be spelt from a set of
// letters. The load coroutine has to finish first: level lookups throw on an empty list. The
// search reduces words to letter counts and caches both the counts and the finished lists.
// Descriptions read from the remote database are kept apart, by language, under an expiry date
// that the next load checks.
struct WordLetters {
  WordsLogic::CharFrequency counts{};
  // A word with a character outside the slot table is never a part.
  bool unknownLetter = false;
};

// Belongs to the process and not to the component, so loaded lists remain when a WordsLogic is
// destroyed; OnDestroy clears only Instance.
struct WordsLogicState {
  WordsLogic* Instance = nullptr;
  bool Inited = false;
  bool Loading = false;
  std::string LoadedLangCode;
  std::optional<bool> AllAdditionalWords;
  bool AdditionalWordsLoaded = false;
  // Runs from the moment the state is created until a remote read succeeds and moves it on.
  lang::DateTime _expirationDate = engine::Time::UtcNow().AddSeconds(WordsLogic::EXPIRATION_SECONDS);
  std::vector<std::pair<std::string, std::string>> MltWords;
  std::vector<std::string> mOnlyParts;
  std::vector<LevelWords> levelsWords;
  std::vector<LevelWords> calendarWords;
  // Survives a change of language, because the counts depend on the word's own letters alone.
  std::unordered_map<std::string, WordLetters> _wordsBytes;
  // Search results by source word. They hold only for the current mOnlyParts, so the two must be
  // replaced together.
  std::unordered_map<std::string, std::vector<std::string>> mMap;
  std::unordered_map<std::string, WordsLogic::WordProperties> mAdditionalWordDescriptions;
};

WordsLogicState& State() {
  return engine::Process::Current().State<WordsLogicState>();
}

// The languages that ship their own circle word files.
constexpr std::string_view kDataLanguages[] = {"ru", "en", "de", "id", "pt-BR"};

// Clears the loading flag however the load ends, also when its owner goes away part way.
struct LoadingGuard {
  ~LoadingGuard() {
    // Looks the state up without assuming it is there, since the guard may run while its owner is
    // being torn down.
    if (WordsLogicState* state = engine::Process::Current().FindState<WordsLogicState>()) {
      state->Loading = false;
    }
  }
};

// Counts how often each slot occurs: "anna" gives 2 for a and 2 for n. The second argument is the
// same word in UTF-8, used for the log text.
WordLetters CountLetters(std::u16string_view word, std::string_view utf8) {
  WordLetters letters;
  for (char16_t c : word) {
    const int slot = WordsLogic::LetterSlot(c);
    if (slot < 0) {
      // Only the first unknown character of a word is reported; the others still get counted or
      // skipped as usual.
      if (!letters.unknownLetter) {
        const std::string character = lang::Utf::ToUtf8(std::u16string(1, c));
        const std::string number = std::to_string(static_cast<int>(c));
        Debugging::Crashlytics::LogException(std::runtime_error(
            "Error while building chars frequencies. " + std::string(utf8) + " " + character + " " + number));
        Debugging::Console::LogError(std::string(utf8) + " " + character + " " + number);
      }
      letters.unknownLetter = true;
      continue;
    }
    uint8_t& counter = letters.counts[static_cast<std::size_t>(slot)];
    // One byte a letter: a longer run than any word holds stays at the top rather than wrapping to 0.
    counter = static_cast<uint8_t>(std::min(255, counter + 1));
  }
  return letters;
}

const WordLetters& CachedLetters(const std::string& word) {
  auto& cache = State()._wordsBytes;
  if (auto found = cache.find(word); found != cache.end()) {
    return found->second;
  }
  // References into an unordered_map stay valid while it grows, so a caller may hold one result
  // while asking for the next.
  return cache.emplace(word, CountLetters(lang::Utf::ToUtf16(word), word)).first->second;
}

const LevelWords& Entry(int level, bool isDailyGame) {
  const std::vector<LevelWords>& list = isDailyGame ? State().calendarWords : State().levelsWords;
  if (list.empty()) {
    throw std::logic_error(std::string("No circle-crossword ") + (isDailyGame ? "calendar" : "regular") +
                           " levels are loaded for the language \"" + State().LoadedLangCode + "\"");
  }
  const int index = WordsLogic::GetCycledLevelNumber(level, isDailyGame);
  // A negative level comes through the cycling still negative and is turned away here.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    throw std::out_of_range("No circle-crossword level " + std::to_string(level));
  }
  return list[static_cast<std::size_t>(index)];
}

// Cuts at every single space; two spaces in a row give an empty word.
std::vector<std::string> SplitSpaces(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = text.find(' ', start);
    // Without a further space the rest of the text is the last piece. Even an empty text gives one
    // piece, which ParseLevels relies on when it takes main.front().
    pieces.emplace_back(text.substr(start, space == std::string_view::npos ? text.npos : space - start));
    if (space == std::string_view::npos) {
      return pieces;
    }
    start = space + 1;
  }
}

std::string_view Trim(std::string_view text) {
  // Line ends are not in the set because Lines has already cut at them.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The lower-cased text's non-empty lines.
std::vector<std::string> Lines(std::string_view text) {
  // Lower-casing the whole file once puts levels and dictionary in the same case; LetterSlot knows
  // only lower-case letters.
  const std::string lower = lang::TextCase::ToLower(text);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= lower.size()) {
    std::size_t end = lower.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      end = lower.size();
    }
    // Between the two characters of a "\r\n" lies an empty piece, which is dropped here together
    // with blank lines.
    if (end > start) {
      lines.push_back(lower.substr(start, end - start));
    }
    start = end + 1;
  }
  return lines;
}

std::string FileUrl(std::string_view dataLang, std::string_view name) {
  return FileLoader::GetAbsolutePathFromRelative(
      FileLoader::GetLevelFilePath(dataLang, name, WordsLogic::FileExtension));
}

}  // namespace

void WordsLogic::Awake() {
  State().Instance = this;
}

void WordsLogic::OnDestroy() {
  // A newer instance may have registered already and must keep its place.
  if (State().Instance == this) {
    State().Instance = nullptr;
  }
}

void WordsLogic::LoadCurrentLangData(const engine::Component*) {
  StartCoroutine(LoadCurrentLangDataCoroutine(false, false, false));
}

engine::Routine WordsLogic::LoadCurrentLangDataCoroutine(bool, bool force, bool all) {
  co_await engine::NextFrame();
  InitInNeeded();
  // Loads run one after another. No wait lies between the end of this loop and setting the flag,
  // so two waiting coroutines cannot both go ahead.
  while (State().Loading) {
    co_await engine::NextFrame();
  }
  State().Loading = true;
  // Declared after the flag is set, so that each way out from here on, early return included,
  // clears it.
  LoadingGuard guard;
  if (Expired()) {
    // With the code cleared, the reload after an expiry is not reported as a change of language.
    State().LoadedLangCode.clear();
    State().AllAdditionalWords.reset();
    State().mAdditionalWordDescriptions.clear();
    Debugging::Console::LogError("Additional words expired and cleared");
  }
  const std::string language = engine::Localization::CurrentLanguageCode();
  if (State().LoadedLangCode == language && !force && State().AllAdditionalWords == all) {
    co_return;
  }
  // Only a real change of language is one; reloading the same language is not.
  if (!State().LoadedLangCode.empty() && !force && State().LoadedLangCode != language) {
    AndroidIosFirebaseAnalyticsManager::SendEvent("lang_changed_to", language, 0);
  }
  co_await engine::NextFrame();
  const std::string dataLang = DataLanguage(language);
  // These live in the coroutine's frame, so the callbacks can fill them by reference while a load
  // is awaited. One left without a value marks a file that gave no text.
  std::optional<std::string> levels, parts, calendar;
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto keepLevels = [&levels](std::string text) { levels = std::move(text); };
  const auto keepParts = [&parts](std::string text) { parts = std::move(text); };
  const auto keepCalendar = [&calendar](std::string text) { calendar = std::move(text); };
  co_await FileLoader::LoadFileAsync(FileUrl(dataLang, LevelsFileName), keepLevels, true);
  co_await FileLoader::LoadFileAsync(FileUrl(dataLang, PartsFileName), keepParts, true);
  co_await FileLoader::LoadFileAsync(FileUrl(dataLang, CalendarFileName), keepCalendar, true);

  // From here to the end there is no wait, so other code never sees lists of two languages mixed.
  // References handed out earlier by getPartsOfWord end here.
  WordsLogicState& state = State();
  state.mMap = {};
  state.mMap.reserve(500);
  state.MltWords = {};
  state.mOnlyParts = {};
  if (parts) {
    state.mOnlyParts = ParseParts(*parts);
    for (const std::string& word : state.mOnlyParts) {
      // Fills the letter cache now, so the first search does not have to count the whole
      // dictionary.
      CachedLetters(word);
    }
  }
  // A file that could not be read leaves its list empty, never holding another language's levels.
  state.calendarWords = calendar ? ParseLevels(*calendar) : std::vector<LevelWords>{};
  state.levelsWords = levels ? ParseLevels(*levels) : std::vector<LevelWords>{};
  // Records the player's language, not the one whose files were used: for "fr" the files are the
  // "en" ones but the code stored is "fr", which is what LoadedForCurrentLanguage compares.
  state.LoadedLangCode = language;
}

// True means the load has finished, not that the lists hold anything; an unread file still leaves
// its list empty.
bool WordsLogic::LoadedForCurrentLanguage() {
  return !State().Loading && !State().LoadedLangCode.empty() &&
         State().LoadedLangCode == engine::Localization::CurrentLanguageCode();
}

void WordsLogic::InitInNeeded() {
  State().Inited = true;
}

bool WordsLogic::Expired() {
  return State()._expirationDate < engine::Time::UtcNow();
}

// Hands out a copy, so it stays usable after a reload. Throws as Entry does when no level can be
// found.
std::vector<std::string> WordsLogic::GetWords(int level, bool isDailyGame) {
  return Entry(level, isDailyGame).Main;
}

std::string WordsLogic::getGameLetters(int level, bool isDailyGame) {
  return Entry(level, isDailyGame).GameLetters;
}

int WordsLogic::GetCycledLevelNumber(int level, bool isDailyGame) {
  const auto n = static_cast<int>((isDailyGame ? State().calendarWords : State().levelsWords).size());
  if (isDailyGame) {
    // Calendar levels simply wrap: with 30 entries, level 31 gives index 1. The test for 0 avoids
    // a remainder by zero.
    return n == 0 ? level : level % n;
  }
  if (level < n) {
    return level;
  }
  // The first quarter is played once and only the rest repeats. With 100 levels s is 25, so level
  // 100 gives 25 + 75 % 75 = 25 and level 180 gives 25 + 155 % 75 = 30.
  const int s = static_cast<int>(n * 0.25);
  // With fewer than two levels nothing is left to cycle over; the first (or none) stands for every level.
  if (n - s <= 0) {
    return 0;
  }
  return s + (level - s) % (n - s);
}

int WordsLogic::GetLevelsCount() {
  return static_cast<int>(State().levelsWords.size());
}

// The key is the exact spelling, so callers pass lower case. The reference lasts until the next
// load empties the cache. A search made before the dictionary is loaded stores an empty list,
// which that load also clears.
const std::vector<std::string>& WordsLogic::getPartsOfWord(const std::string& word) {
  auto& cache = State().mMap;
  if (auto found = cache.find(word); found != cache.end()) {
    return found->second;
  }
  std::vector<std::string> parts = getPartsFromDictionary(word, State().mOnlyParts);
  return State().mMap.emplace(word, std::move(parts)).first->second;
}

std::vector<std::string> WordsLogic::getPartsFromDictionary(const std::string& word,
                                                            const std::vector<std::string>& dictionary) {
  // An unknown character in the source word merely adds no letters, whereas in a dictionary entry
  // it rules the entry out.
  const CharFrequency letters = CachedLetters(word).counts;
  std::vector<std::string> parts;
  for (const std::string& entry : dictionary) {
    // A word is not counted as a part of itself.
    if (entry == word) {
      continue;
    }
    const WordLetters& entryLetters = CachedLetters(entry);
    if (!entryLetters.unknownLetter && calculateIsPartOfWord(letters, entryLetters.counts)) {
      parts.push_back(entry);
    }
  }
  return parts;
}

WordsLogic::CharFrequency WordsLogic::getCharFrequency(std::string_view word) {
  return CountLetters(lang::Utf::ToUtf16(word), word).counts;
}

bool WordsLogic::calculateIsPartOfWord(const CharFrequency& word, const CharFrequency& part) {
  for (std::size_t slot = 0; slot < kLetterSlots; ++slot) {
    // Each letter must be there often enough: "letter" holds "tree", but not "tell", which needs
    // two l where it has one.
    if (word[slot] < part[slot]) {
      return false;
    }
  }
  return true;
}

// Asks more than whether the letters suffice: the part must also stand in the loaded dictionary
// and differ from the word. Both are lower-cased first to match it.
bool WordsLogic::isPartOfWord(std::string_view word, std::string_view part) {
  const std::string lowerPart = lang::TextCase::ToLower(part);
  const std::vector<std::string>& parts = getPartsOfWord(lang::TextCase::ToLower(word));
  return std::find(parts.begin(), parts.end(), lowerPart) != parts.end();
}

int WordsLogic::LetterSlot(char16_t letter) {
  // One table for every language, so that a language's code never changes what its letters count as.
  static constexpr std::u16string_view kAccented = u"äöüßáâãàçéêíóôõú";
  // Latin and Cyrillic share slots, a and а both giving 0, so counts are comparable only between
  // words of one alphabet. Capitals match no branch and give -1.
  if (letter >= u'a' && letter <= u'z') {
    return letter - u'a';
  }
  if (letter >= u'а' && letter <= u'я') {
    return letter - u'а';
  }
  // In Unicode ё lies outside the run from а to я, so it needs a slot of its own.
  if (letter == u'ё') {
    return 33;
  }
  if (const std::size_t at = kAccented.find(letter); at != std::u16string_view::npos) {
    // ä takes 36 and ú, the last, 51. A letter added at the end moves no other, but kLetterSlots
    // must cover its slot.
    return 36 + static_cast<int>(at);
  }
  return -1;
}

std::shared_ptr<CancelationAction> WordsLogic::LoadRemoteAdditionalWordsAsync(std::function<void()> onSuccess,
                                                                              std::function<void()> onFailed,
                                                                              bool all) {
  // Fixed at the start, so the result is filed under the language it was asked for even if the
  // player switches during the read.
  const std::string language = engine::Localization::CurrentLanguageCode();
  // Dropped before the read begins, so a failed or cancelled read leaves no descriptions for this
  // language.
  State().mAdditionalWordDescriptions.erase(language);
  State().AdditionalWordsLoaded = false;
  auto action = std::make_shared<CancelationAction>();
  const std::string path = lang::Format(RemoteWordsPathTemplate, language, all ? "all" : "available");
  engine::Task<services::DataSnapshot> read;
  try {
    FirebaseDBManager::DB();
    read = services::FirebaseDatabase::GetValueAsync(path);
  } catch (const std::exception& e) {
    Debugging::Console::LogException(e);
    Debugging::Crashlytics::LogException(e);
    // A read that cannot even be started reaches the caller as an exception; onFailed is not
    // called for it.
    throw;
  }
  read.ContinueWithOnMainThread(
      [action, language, onSuccess = std::move(onSuccess),
       onFailed = std::move(onFailed)](const engine::Task<services::DataSnapshot>& task) {
        // Cancelling does not stop the read; its result is ignored, and neither callback runs.
        if (action->Canceled) {
          Debugging::Console::LogError("LoadAdditionalWords canceled by action");
          return;
        }
        if (task.IsFaulted()) {
          std::string error = "unknown error";
          try {
            // Rethrowing is the way to get at the text of a stored exception; one not derived from
            // std::exception keeps "unknown error".
            std::rethrow_exception(task.Exception());
          } catch (const std::exception& e) {
            error = e.what();
          } catch (...) {
          }
          const std::string text = "Error while LoadAdditionalWords: " + error;
          Debugging::Console::LogError(text);
          Debugging::Crashlytics::LogException(std::runtime_error(text));
          if (onFailed) {
            onFailed();
          }
          return;
        }
        if (task.IsCanceled()) {
          Debugging::Console::LogError("LoadAdditionalWords canceled");
          services::Crashlytics::Log("LoadAdditionalWords canceled");
          if (onFailed) {
            onFailed();
          }
          return;
        }
        Debugging::Console::Log("LoadAdditionalWords completed");
        try {
          WordProperties words;
          const nlohmann::json& value = task.Result().Value;
          // A value that is no object, such as null, gives an empty set that still counts as
          // loaded.
          if (value.is_object()) {
            for (const auto& [word, properties] : value.items()) {
              std::optional<bool> valid, inGame;
              std::string description;
              // A missing key leaves the optional empty, which stays distinct from a stored false.
              // A value of the wrong type throws and ends the parse.
              if (properties.contains("valid")) {
                valid = properties.at("valid").get<bool>();
              }
              if (properties.contains("description")) {
                description = properties.at("description").get<std::string>();
              }
              if (properties.contains("in_game")) {
                inGame = properties.at("in_game").get<bool>();
              }
              words.emplace(word, WordPropertiesBundle(inGame, std::move(description), valid, true));
            }
          }
          // Stored only after every word has been read, so a parse that throws leaves no partial
          // set.
          State().mAdditionalWordDescriptions[language] = std::move(words);
          State().AdditionalWordsLoaded = true;
          State()._expirationDate = engine::Time::UtcNow().AddSeconds(EXPIRATION_SECONDS);
        } catch (const std::exception& e) {
          Debugging::Crashlytics::LogException(
              std::runtime_error(std::string("Exception while parse additional words: ") + e.what()));
        }
        // Also reached after a parse exception; AdditionalWordsLoaded, still false then, tells the
        // two cases apart.
        if (onSuccess) {
          onSuccess();
        }
      });
  return action;
}

void WordsLogic::LoadCachedAdditionalWords(bool, std::string_view) {}

void WordsLogic::ReplaceOldStreamingAssetsAbsoluteToRelativePathsForDataLang(std::string_view dataLang,
                                                                             std::string_view fileName) {
  engine::Settings& settings = engine::Settings::Current();
  const std::string path =
      FileLoader::GetAbsolutePathFromRelative(FileLoader::GetLevelFilePath(dataLang, fileName, ".txt"));
  // Settings may be stored under an absolute path whose package folder had another suffix. The
  // present path is tried first, then suffixes -0 to -9, then none; the first with a stored key
  // wins and only that one is moved.
  std::vector<std::string> candidates{path};
  const std::regex package("com\\.games\\.lexibrook2\\-?\\d*");
  for (int digit = 0; digit <= 9; ++digit) {
    candidates.push_back(std::regex_replace(path, package, "com.games.lexibrook2-" + std::to_string(digit)));
  }
  candidates.push_back(std::regex_replace(path, package, "com.games.lexibrook2"));
  const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const std::string& candidate) {
    return settings.HasKey("File_" + candidate);
  });
  if (found == candidates.end()) {
    return;
  }
  const std::string old = *found;
  const std::string relative = FileLoader::GetRelativePath(old);
  // The value is written under the relative path before the old key is deleted.
  settings.SetString("File_" + relative, settings.GetString("File_" + old));
  settings.DeleteKey("File_" + old);
  if (settings.HasKey("File_Path_" + old)) {
    // This entry's value is itself a path, so it is made relative as well as its key.
    settings.SetString("File_Path_" + relative,
                       FileLoader::GetRelativePath(settings.GetString("File_Path_" + old)));
    settings.DeleteKey("File_Path_" + old);
  }
}

// Moves both settings of a file from "name.txt" to "ru/name.txt". Once moved, the old keys are
// gone, so a second call changes nothing.
void WordsLogic::ReplaceRuStreamingAssetsPathsFromEmptyToRu(std::string_view fileName) {
  engine::Settings& settings = engine::Settings::Current();
  const std::string old = std::string(fileName) + ".txt";
  const std::string moved = "ru/" + old;
  if (settings.HasKey("File_Path_" + old)) {
    const std::string value = settings.GetString("File_Path_" + old);
    // The stored path is one of three kinds: the plain file name becomes the new one, a value such
    // as "_x" becomes "ru_x", and anything else is kept as it is and reported.
    if (value == old) {
      settings.SetString("File_Path_" + moved, moved);
    } else if (value.starts_with("_")) {
      settings.SetString("File_Path_" + moved, "ru" + value);
    } else {
      settings.SetString("File_Path_" + moved, value);
      Debugging::Crashlytics::LogException(
          std::runtime_error(lang::Format("Strange path for {0}: {1}", moved, value)));
    }
    settings.DeleteKey("File_Path_" + old);
  }
  if (settings.HasKey("File_" + old)) {
    settings.SetString("File_" + moved, settings.GetString("File_" + old));
    settings.DeleteKey("File_" + old);
  }
}

std::string WordsLogic::DataLanguage(std::string_view languageCode) {
  // The code must match exactly: "pt-BR" has its own files, while "pt" falls back to "en".
  const bool own = std::find(std::begin(kDataLanguages), std::end(kDataLanguages), languageCode) !=
                   std::end(kDataLanguages);
  return std::string(own ? languageCode : "en");
}

std::vector<LevelWords> WordsLogic::ParseLevels(std::string_view text) {
  std::vector<LevelWords> entries;
  for (const std::string& line : Lines(text)) {
    const std::size_t bar = line.find('|');
    // A line "stone one note|ten" gives the letters "stone", the words "one" and "note" and the
    // extra word "ten". Without a bar, find gives npos and the whole line is taken.
    std::vector<std::string> main = SplitSpaces(Trim(std::string_view(line).substr(0, bar)));
    LevelWords entry;
    entry.GameLetters = main.front();
    entry.Main.assign(std::make_move_iterator(main.begin() + 1), std::make_move_iterator(main.end()));
    if (bar != std::string::npos) {
      const std::string_view rest = std::string_view(line).substr(bar + 1);
      // Stops at a second bar; whatever follows it is not read.
      entry.Additional = SplitSpaces(Trim(rest.substr(0, rest.find('|'))));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> WordsLogic::ParseParts(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string& line : Lines(text)) {
    // Each line is one entry and is not cut at inner spaces.
    words.emplace_back(Trim(line));
  }
  return words;
}

WordsLogic* WordsLogic::Instance() {
  return State().Instance;
}
bool WordsLogic::Inited() {
  return State().Inited;
}
bool WordsLogic::Loading() {
  return State().Loading;
}
const std::string& WordsLogic::LoadedLangCode() {
  return State().LoadedLangCode;
}
std::optional<bool> WordsLogic::AllAdditionalWords() {
  return State().AllAdditionalWords;
}
bool WordsLogic::AdditionalWordsLoaded() {
  return State().AdditionalWordsLoaded;
}
lang::DateTime WordsLogic::ExpirationDate() {
  return State()._expirationDate;
}
const std::vector<std::pair<std::string, std::string>>& WordsLogic::MltWords() {
  return State().MltWords;
}
// This and the list getters below return references to the live state, whose contents the next
// load replaces; copy what must last longer.
const std::vector<std::string>& WordsLogic::mOnlyParts() {
  return State().mOnlyParts;
}
const std::vector<LevelWords>& WordsLogic::levelsWords() {
  return State().levelsWords;
}
const std::vector<LevelWords>& WordsLogic::calendarWords() {
  return State().calendarWords;
}
// Keyed by language code, then by word. A language without an entry has had no successful read
// since its descriptions were last dropped.
const std::unordered_map<std::string, WordsLogic::WordProperties>& WordsLogic::mAdditionalWordDescriptions() {
  return State().mAdditionalWordDescriptions;
}
