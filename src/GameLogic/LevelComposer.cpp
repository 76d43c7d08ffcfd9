// The one entry through which the game obtains a fill-words level.
#include "GameLogic/LevelComposer.h"

#include <stdexcept>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/PlayedLevelAnalyst.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "Analytics/SpecialPlayedLevelAnalyst.h"
#include "GameLogic/CalendarGameLevelManager.h"
#include "GameLogic/DailyGameLevelManager.h"
#include "GameLogic/DebugLevelManager2.h"
#include "GameLogic/ExplicitLevelManagers.h"
#include "GameLogic/Generator.h"
#include "GameLogic/RandomHolder/GridTemplateRandomHolder.h"
#include "GameLogic/RandomHolder/WordsRandomHolder.h"
#include "GameLogic/RowsAhead.h"
#include "GameLogic/SimpleLevelManager.h"
#include "GameLogic/WordsFabric.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/Logger.h"
#include "core/RCManager.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "lang/Random.h"
#include "lang/StringHash.h"
#include "lang/Utf.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Turns a pack id into a level along three routes of one shape: a manager supplies the descriptor,
// the generator cuts rows, the words fabric fills them, and statistics are attached and logged.
// Regular levels draw from holders tied to pack and level and may use rows prepared ahead. Daily
// and calendar levels share ComposeSpecialData and differ there in the random they pass. When the
// chosen manager's descriptor yields no rows, the regular route tries once more with the first
// registered manager. All the managers sit in one per-process state object, which owns them.
struct ComposerManagers {
  LevelComposer::Registry registry;
  DailyGameLevelManager daily;
  CalendarGameLevelManager calendar;

  ComposerManagers() {
    // Must stay the first entry: SimpleLevelManager() returns the front of the registry as the
    // fallback.
    Add<::SimpleLevelManager>();
    Add<LevelManager1>();
    Add<LevelManager2>();
    Add<DebugLevelManager2>();
    Add<LevelManager1Randomized>();
    Add<LevelManager1RandomizedV2>();
    Add<LevelManagerAIv1>();
    Add<LevelManager3>();
    Add<ExplicitLevelManager1>();
    Add<ExplicitLevelManager2>();
    Add<ExplicitLevelManager3>();
    Add<ExplicitLevelManager1Randomized>();
    Add<ExplicitLevelManager1RandomizedV2>();
    Add<ExplicitLevelManagerAIv1>();
  }
  template <class Manager>
  void Add() {
    auto manager = std::make_unique<Manager>();
    // The registry keeps this id as a view, not a copy, so a manager must return text that
    // outlives the registry, as the static ID of LevelManager1 does.
    const std::string_view id = manager->LevelManagerId();
    registry.emplace_back(id, std::move(manager));
  }
};

ComposerManagers& Managers() {
  return engine::Process::Current().State<ComposerManagers>();
}

std::vector<std::string> WordTexts(const std::vector<LevelWord>& words) {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const LevelWord& word : words) {
    texts.push_back(word.Word());
  }
  return texts;
}

GeneratedLevelAnalyticData RecordOf(const GeneratorTries& tries) {
  return GeneratedLevelAnalyticData(tries.generatorTries, tries.resultedGeneratorTries,
                                    tries.levelComplexity);
}

// Daily and calendar levels: the board from `random`, words drawn anew, no recent-word filter.
LevelData ComposeSpecialData(const LevelDescriptor& descriptor, lang::Random& random, std::string_view gameId,
                             std::string_view managerId, std::string_view packId) {
  GeneratorTries tries;
  // The 0 is the pack-word length: these levels carry no pack word.
  std::optional<std::vector<Row>> rows = Generator::GenerateRows(descriptor, 0, random, tries);
  if (!rows) {
    throw std::runtime_error("Can't generate rows for packId: " + std::string(packId) +
                             " With level manager id: " + std::string(managerId) + " LevelDescriptor\n" +
                             descriptor.ToString());
  }
  RandomHolder::RandomWordsRandomHolder holder;
  std::vector<LevelWord> words =
      WordsFabric::FillLevel(*rows, descriptor.DifficultyGradation(), std::nullopt, holder, nullptr);
  SpecialPlayedLevelAnalyst analytic(gameId, std::string(managerId), descriptor, std::string(packId));
  GeneratedLevelAnalyticData generated = RecordOf(tries);
  // The game data is read here because the analyst is moved into the level at the end.
  generated.FillWithGameData(analytic.GetGameData());
  AndroidIosFirebaseAnalyticsManager::LogLevelGenerated(generated, "");
  return LevelData(descriptor.BoardDimen(), std::move(words), std::nullopt, std::move(analytic));
}

}  // namespace

const LevelComposer::Registry& LevelComposer::LevelManagers() {
  return Managers().registry;
}

DailyGameLevelManager& LevelComposer::dailyGameLevelManager() {
  return Managers().daily;
}

CalendarGameLevelManager& LevelComposer::calendarGameLevelManager() {
  return Managers().calendar;
}

AbstractLevelManager& LevelComposer::SimpleLevelManager() {
  return *LevelManagers().front().second;
}

AbstractLevelManager& LevelComposer::CurrentLevelManager() {
  const std::string id = RCManager::GetCachedString(RCManager::LEVEL_MANAGER_ID);
  for (const auto& [registered, manager] : LevelManagers()) {
    if (registered == id) {
      // A debug manager is still used; the error entry only makes it noticeable in the log.
      if (manager->IsDebug()) {
        Logger::E("Used debug level manager!");
      }
      return *manager;
    }
  }
  const std::string message = "Missing level manager for id " + id;
  // An unknown id is reported but does not stop play, since the function must return some manager.
  Debugging::Crashlytics::LogException(std::runtime_error(message));
  Debugging::Console::LogWarning(message +
                                 "; the remote \"level_manager_id\" must name a registered manager "
                                 "exactly (\"lm3\"). Using lm_simple");
  return SimpleLevelManager();
}

std::optional<std::vector<Row>> LevelComposer::GenerateRowsWithLevelManager(
    const LevelDescriptor& levelDescriptor, std::string_view packId, int globalLevelNumber,
    const std::optional<std::string>& packWord, GeneratedLevelAnalyticData& generated) {
  // Checked before any holder or generator is built. A side of 13 gives no rows and a zeroed
  // record, which makes ComposeLevelData turn to the fallback manager.
  if (levelDescriptor.BoardDimen() < MinBoardDimen || levelDescriptor.BoardDimen() > MaxBoardDimen) {
    generated = GeneratedLevelAnalyticData(0, 0, 0);
    return std::nullopt;
  }
  RandomHolder::GridTemplateRandomHolder holder(packId, globalLevelNumber, levelDescriptor);
  int packWordLength = 0;
  // An explicit descriptor's own length wins even when packWord is given.
  if (const auto* pinned = dynamic_cast<const ExplicitLevelDescriptor*>(&levelDescriptor)) {
    packWordLength = pinned->PackPackWordLength();
  } else if (packWord) {
    // Counted in UTF-16 units rather than UTF-8 bytes: a precomposed "é" is two bytes but counts
    // as one, while a character outside the basic plane counts as two.
    packWordLength = static_cast<int>(lang::Utf::ToUtf16(*packWord).size());
  }
  GeneratorTries tries;
  lang::Random& random = holder.NonFilterRandom();
  // The two optionals mean different things: an empty outer one says no prepared result fits these
  // inputs, an empty inner one says the prepared run ended without a layout.
  std::optional<std::optional<std::vector<Row>>> ahead =
      RowsAhead::Take(levelDescriptor, packWordLength, random, tries);
  // A prepared failure is passed on as it is; the generator runs here only when nothing was
  // prepared.
  std::optional<std::vector<Row>> rows =
      ahead ? std::move(*ahead) : Generator::GenerateRows(levelDescriptor, packWordLength, random, tries);
  generated = RecordOf(tries);
  return rows;
}

LevelData LevelComposer::ComposeLevelData(std::string_view packId) {
  // Read once, so that the board, the words, the recent-word lookup and the stored history all
  // refer to the same level.
  const int globalLevel = PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId);
  AbstractLevelManager* manager = &CurrentLevelManager();
  std::shared_ptr<const LevelDescriptor> descriptor = manager->GetLevelDescriptor(packId);
  GeneratedLevelAnalyticData generated(0, 0, 0);
  std::optional<std::vector<Row>> rows =
      GenerateRowsWithLevelManager(*descriptor, packId, globalLevel, std::nullopt, generated);
  if (!rows) {
    // Built before manager and descriptor are replaced below, so that the report names the pair
    // that failed.
    const std::string message = "Can't generate rows for packId: " + std::string(packId) +
                                " number: " + std::to_string(PacksDataManager::GetPackProgress(packId)) +
                                " With level manager id: " + std::string(manager->LevelManagerId()) +
                                " LevelDescriptor\n" + descriptor->ToString();
    // Replacing the variable itself makes the statistics and the preparation of the following
    // level use the fallback as well.
    manager = &SimpleLevelManager();
    descriptor = manager->GetLevelDescriptor(packId);
    // Overwrites the generated record, so the tries logged later are those of the fallback run
    // alone.
    rows = GenerateRowsWithLevelManager(*descriptor, packId, globalLevel, std::nullopt, generated);
    Debugging::Crashlytics::LogException(std::runtime_error(message));
    Logger::E(message);
    if (!rows) {
      throw std::runtime_error(message + "\nNor could lm_simple: " + descriptor->ToString());
    }
  }

  std::vector<std::string> filtered;
  const int recentLevels = RCManager::GetInt(RCManager::EXCLUDE_DUPLICATED_WORDS_LEVELS_NUMBER, 7);
  for (const PlayedLevelData* record :
       PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(globalLevel, recentLevels)) {
    // Words of all the fetched levels go into one flat list; a word played twice simply appears
    // twice.
    filtered.insert(filtered.end(), record->levelWords.begin(), record->levelWords.end());
  }

  // Words have their own holder, apart from the one that seeded the board. It takes the grade and
  // salt of the descriptor now in force, which after a fallback is the fallback's.
  RandomHolder::WordsRandomHolder holder(packId, globalLevel, descriptor->DifficultyGradation(),
                                         descriptor->WordListSeedSalt(), *descriptor);
  std::vector<LevelWord> words =
      WordsFabric::FillLevel(*rows, descriptor->DifficultyGradation(), std::nullopt, holder, &filtered);
  // Copied out now because words is moved into the level in the return statement.
  std::vector<std::string> texts = WordTexts(words);

  PlayedLevelAnalyst analytic(std::string(packId), PacksDataManager::GetPackProgress(packId), globalLevel,
                              std::string(manager->LevelManagerId()), std::nullopt, *descriptor,
                              std::move(texts));
  generated.FillWithGameData(analytic.GetGameData());
  // Read before the new side is enqueued, so the logged history covers earlier levels only.
  const std::string previousDimens = engine::Settings::Current().GetString(PreviousGeneratedLevelsDimensKey);
  AndroidIosFirebaseAnalyticsManager::LogLevelGenerated(generated, previousDimens);

  // Composing the same level again must not list its side twice. With 41 stored, composing 41
  // leaves the list alone and composing 42 puts its side in front. The comparison has to come
  // before the number is stored below.
  if (globalLevel != PreviousGeneratedGlobalLevelNumber()) {
    EnqueueGeneratedDimen(descriptor->BoardDimen());
  }
  SetPreviousGeneratedGlobalLevelNumber(globalLevel);
  // The pack's following level, when how this one is played cannot change its board: cut while this one is
  // played. Should the player go elsewhere, the next composition finds other inputs and cuts its own.
  if (std::shared_ptr<const LevelDescriptor> following = manager->GetLevelDescriptorAhead(globalLevel + 1)) {
    // Built from the same kind of inputs as in GenerateRowsWithLevelManager, and the 0 is the
    // length that function arrives at without a pack word, unless the descriptor is explicit. Both
    // must agree for the prepared rows to be found.
    RandomHolder::GridTemplateRandomHolder next(packId, globalLevel + 1, *following);
    RowsAhead::Start(*following, 0, next.NonFilterRandom());
  }
  return LevelData(descriptor->BoardDimen(), std::move(words), std::nullopt, std::move(analytic));
}

LevelData LevelComposer::ComposeDailyData(std::string_view packId) {
  std::shared_ptr<const LevelDescriptor> descriptor = dailyGameLevelManager().GetLevelDescriptor(packId);
  lang::Random random;
  return ComposeSpecialData(*descriptor, random, SpecialPlayedLevelAnalyst::DAILY_GAME_GAME_ID,
                            DailyGameLevelManager::DAILY_GAME_LEVEL_MANAGER_ID, packId);
}

LevelData LevelComposer::ComposeCalendarData(std::string_view packId) {
  // The seed depends on the id alone, so a day's board repeats as long as its descriptor does too.
  lang::Random random(lang::StringHash::Of(packId));
  std::shared_ptr<const LevelDescriptor> descriptor = calendarGameLevelManager().GetLevelDescriptor(packId);
  return ComposeSpecialData(*descriptor, random, SpecialPlayedLevelAnalyst::CALENDAR_GAME_ID,
                            CalendarGameLevelManager::CALENDAR_GAME_LEVEL_MANAGER_ID, packId);
}
