// The circle screen's show, level start, cell building and layout, saving and level end.
#include "Crossword/GameDialogWords.h"

#include <algorithm>
#include <exception>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Crossword/AnimatedLetter.h"
#include "Crossword/ConstraintClips.h"
#include "Crossword/CrosswordBuilder.h"
#include "Crossword/CrosswordDataManager.h"
#include "Crossword/EnteringWordsTimeObserver.h"
#include "Crossword/GameDialogWordsNeighbours.h"
#include "Crossword/Hints.h"
#include "Crossword/IngameTutorial.h"
#include "Crossword/KvxcBonusTutorial.h"
#include "Crossword/KvxcFlowerController.h"
#include "Crossword/LetterEnterSystem.h"
#include "Crossword/WordsCollector.h"
#include "Crossword/WordsLogic.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/DeviceScreen.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Waits.h"
#include "game/LevelNumberLabels.h"
#include "game/PauseDialog.h"
#include "game/WordColorFactory.h"
#include "lang/Format.h"
#include "lang/Utf.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/TouchBlocker.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// State behind the static operations: the one screen, the calendar item of the current level and
// the two events. noWords and noUsedWords are what callers get by reference while there is no
// screen or level.
struct GameDialogWordsStatics {
  engine::Event<> solved;
  engine::Event<engine::Vector2> wordSubmitted;
  // The empty handlers keep at least one subscriber on each event. They are declared after the
  // events, so they are destroyed before them.
  engine::Subscription solvedDefault = solved.Subscribe([] {});
  engine::Subscription submittedDefault = wordSubmitted.Subscribe([](engine::Vector2) {});
  GameDialogWords* instance = nullptr;
  engine::Handle<KvxcExtraWordsItemController> extraItemController;
  GameWordsMap noWords;
  std::vector<std::string> noUsedWords;
};

GameDialogWordsStatics& Statics() {
  return engine::Process::Current().State<GameDialogWordsStatics>();
}

// Never the hint yellow, so a found word and a hinted cell always differ.
const std::vector<engine::Color> kThemes{engine::palette::Rgb(0x6CC6A3), engine::palette::Rgb(0x7FA8F5),
                                         engine::palette::Rgb(0xF28C8C), engine::palette::Rgb(0xB890F0),
                                         engine::palette::Rgb(0xF5A65B)};

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

engine::Event<>& GameDialogWords::OnLevelSolvedEvent() {
  return Statics().solved;
}
engine::Event<engine::Vector2>& GameDialogWords::OnLevelWordSubmittedEvent() {
  return Statics().wordSubmitted;
}
GameDialogWords* GameDialogWords::Instance() {
  return Statics().instance;
}
KvxcExtraWordsItemController* GameDialogWords::ExtraItemController() {
  return Statics().extraItemController.Get();
}

const std::vector<engine::Color>& GameDialogWords::CrosswordThemas() {
  return kThemes;
}

// The index is raised to 0 at least, so a negative one cannot reach the unsigned modulo, and then
// wraps round the themes. With five themes, pack index 7 gives 7 % 5 = 2, the third colour, and -1
// gives the first.
engine::Color GameDialogWords::CurrentCrosswordTheme() {
  const int index = std::max(0, PacksDataManager::LastUnlockedPackIndex());
  return kThemes[static_cast<std::size_t>(index) % kThemes.size()];
}

const GameWordsMap& GameDialogWords::GameWords() {
  GameDialogWords* screen = Instance();
  return screen != nullptr ? screen->_gameWords : Statics().noWords;
}

// Hands out the list inside the level record itself, so a change by the caller is in the next
// SaveLevelData. Without a level the spare list is emptied on every call, so words added to it
// then are not carried over.
std::vector<std::string>& GameDialogWords::UsedWords() {
  GameDialogWords* screen = Instance();
  if (screen == nullptr || !screen->_levelData) {
    Statics().noUsedWords.clear();
    return Statics().noUsedWords;
  }
  return screen->_levelData->UsedWords;
}

// The base call goes first because it brings up the node; if no screen has registered in Awake by
// then, no level is started.
void GameDialogWords::Show(GameState gameState, std::string packId, bool preClearField) {
  BaseDialog::ShowInternal(kName);
  if (GameDialogWords* screen = Instance()) {
    screen->ShowInternal(gameState, std::move(packId), preClearField);
  }
}

void GameDialogWords::Awake() {
  BaseDialog::Awake();
  Statics().instance = this;
}

void GameDialogWords::OnDisable() {
  ListenToSafeArea(false);
}

// Clears the pointer only if it is still this screen, so a late destruction does not unregister a
// newer screen that took its place.
void GameDialogWords::OnDestroy() {
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

// Parts may be null. A missing hints panel, animator or tutorial is skipped where it is used,
// while a missing builder ends a start that needs a new level in LeaveForNoLevel.
void GameDialogWords::Setup(const Parts& parts) {
  _builder = parts.builder;
  _letterCircle = parts.letterCircle;
  _wordsBoard = parts.wordsBoard;
  _wordsCollector = parts.wordsCollector;
  _tutorial = parts.tutorial;
  _bonusTutorial = parts.bonusTutorial;
  levelNumber = parts.levelNumber;
  levelNumberShort = parts.levelNumberShort;
  _hints = parts.hints;
  _animator = parts.animator;
}

// Dropping the old subscription first means that repeated calls hold one at most. The handler
// captures this, so it must be released when the screen is disabled or hidden.
void GameDialogWords::ListenToSafeArea(bool listen) {
  _safeArea.Unsubscribe();
  if (listen) {
    _safeArea = engine::DeviceScreen::OnSafeAreaChanged().Subscribe([this] { RebuildNetIfCached(); });
  }
}

// Clears what the previous level left behind, then launches StartLevel. It may be called while an
// earlier start or level end is still waiting, so coroutines, timers and the tutorial subscription
// are all dropped before the new start.
void GameDialogWords::ShowInternal(GameState gameState, std::string packId, bool preClearField) {
  (void)preClearField;
  BaseView::ShowInternal();
  _packId = std::move(packId);
  if (KvxcExtraWordsItemController* item = Statics().extraItemController.Get()) {
    item->Reset();
    engine::Destroy(*item);
  }
  Statics().extraItemController = nullptr;
  WordColorFactory* colors = WordColorFactory::Instance();
  if (colors != nullptr) {
    colors->ResetColor();
  }
  // Must be set before SetupLevelLabel and StartLevel, since both branch on isCalendarGame().
  _gameState = gameState;
  SetupLevelLabel();
  StopAllCoroutines();
  CancelInvoke();
  _tutorialClosed.Unsubscribe();
  // OnLevelSolved never resets this flag, and it may just have been stopped halfway. Left true, it
  // would keep EndLevelIfNeeded from ending the new level.
  _ending = false;
  if (colors != nullptr) {
    colors->SetColorIndex(colors->ColorIndex());
  }
  // The raised token makes an earlier start stop after its next wait, and the pack id is passed as
  // a copy because _packId can change while the routine is suspended.
  StartCoroutine(StartLevel(_packId, ++_startToken));
  GameDialogWordsNeighbours::Current().ShowRewardOfferDelayed(
      static_cast<float>(RCManager::GetInt(RCManager::REWARD_BUTTON_START_DELAY, 0)),
      static_cast<float>(RCManager::GetInt(RCManager::REWARD_BUTTON_DURATION, 0)),
      static_cast<float>(RCManager::GetInt(RCManager::REWARD_BUTTON_INTERVAL, 0)),
      RCManager::GetInt(RCManager::REWARD_BUTTON_REWARD, 0));
  ListenToSafeArea(_gameState != GameState::Calendar);
}

void GameDialogWords::SetupLevelLabel() {
  engine::Text* full = levelNumber.Get();
  engine::Text* brief = levelNumberShort.Get();
  if (isCalendarGame()) {
    if (full != nullptr) {
      full->gameObject().SetActive(false);
    }
    if (brief != nullptr) {
      brief->gameObject().SetActive(false);
    }
    return;
  }
  LevelNumberLabels::Show(full, brief, GameDialogWordsNeighbours::Current().TournamentPossible());
}

// Reads the daily record or the regular one by game state; the level number plays no part. A
// record with too many letters counts as none, so StartLevel makes a new level.
std::optional<CrosswordLevelData> GameDialogWords::SavedRecord(int level) const {
  (void)level;
  std::optional<CrosswordLevelData> record =
      isCalendarGame() ? CrosswordDataManager::GetDailyLevelData(DataManager::SelectedCalendarDate())
                       : CrosswordDataManager::LevelData();
  // Counts UTF-16 units rather than bytes: eight Cyrillic letters take 16 bytes in UTF-8 but are 8
  // units, which still fits the 8 slots. A ninth letter rejects the record.
  if (record && lang::Utf::ToUtf16(record->CircleLetters).size() > kCircleSlots) {
    const std::string key = isCalendarGame()
                                ? CrosswordDataManager::DailyLevelDataKey(DataManager::SelectedCalendarDate())
                                : CrosswordDataManager::LevelDataKey();
    Debugging::Console::LogError(
        "The saved circle level under " + key + " has more letters than the circle's " +
        std::to_string(kCircleSlots) + " slots; it is kept under " + key +
        std::string(CrosswordDataManager::kUnreadableSuffix) + " and a new level made");
    // The new level is about to be saved under the plain key, so the rejected record is copied to
    // the suffixed key first.
    engine::Settings::Current().SetString(key + std::string(CrosswordDataManager::kUnreadableSuffix),
                                          record->ToJson().dump());
    return std::nullopt;
  }
  return record;
}

// Every failure goes through LeaveForNoLevel and comes back as an empty optional: no builder, too
// many letters, or a std::exception from building or logging. The caller then only has to stop;
// the player has already been told and moved on.
std::optional<CrosswordLevelData> GameDialogWords::GenerateNewLevel(const std::string& packId, int level) {
  CrosswordBuilder* builder = _builder.Get();
  if (builder == nullptr) {
    LeaveForNoLevel("the screen has no layout builder");
    return std::nullopt;
  }
  try {
    engine::Task<CrosswordLevelData> task = builder->StartCrosswordGenerationIterations(
        iterationsCount, packId, isCalendarGame(), USE_CROSSING_GENERATION, USE_LENGTH_GENERATION,
        isLevelWithExtraWord());
    CrosswordLevelData record = task.Result();
    const std::size_t letters = lang::Utf::ToUtf16(record.CircleLetters).size();
    if (letters > kCircleSlots) {
      LeaveForNoLevel("its " + std::to_string(letters) + " letters do not fit the circle's " +
                      std::to_string(kCircleSlots) + " slots");
      return std::nullopt;
    }
    Debugging::Console::Log(lang::Format("Game letters for {0} leven №{1} are: {2}",
                                         isCalendarGame() ? "calendar" : "main", level,
                                         WordsLogic::getGameLetters(level, isCalendarGame())));
    return record;
  } catch (const std::exception& error) {
    LeaveForNoLevel(error.what());
    return std::nullopt;
  }
}

// Shows the message and then leaves for the calendar or the main menu, depending on where this
// kind of game is started. The technical reason goes only to the log.
void GameDialogWords::LeaveForNoLevel(const std::string& why) {
  Debugging::Console::LogError("No circle level can be made for pack " + _packId + ": " + why);
  MessageDialog::Show(engine::Localization::Translate("crossword_no_level_title"),
                      engine::Localization::Translate("crossword_no_level_message"));
  if (isCalendarGame()) {
    GameDialogWordsNeighbours::Current().ShowCalendarScreen();
  } else {
    GameDialogWordsNeighbours::Current().ShowMainMenu();
  }
}

// Runs a start from record to playable board: load or generate, clear the old objects, build the
// cells, play the show clip, then offer a tutorial or unlock the circle. After every wait the
// token is compared, because a newer ShowInternal may have changed the state and the pack. An
// outdated start leaves _starting alone, since the newer one now owns that flag.
engine::Routine GameDialogWords::StartLevel(std::string packId, int token) {
  _starting = true;
  EnteringWordsTimeObserver::OnLevelChanged();
  int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  if (Hints* hints = _hints.Get()) {
    // Hints open by the regular level number even in a calendar game, because level is replaced by
    // the day of the year only further down. With a rocket hint level of 12, level 11 keeps hint 3
    // closed and level 12 opens it.
    hints->SwitchHintActivity(1, level >= RCManager::GetInt(RCManager::RANDOM_HINT_LEVEL, 0));
    hints->SwitchHintActivity(2, level >= RCManager::GetInt(RCManager::SPECIFIED_HINT_LEVEL, 0));
    hints->SwitchHintActivity(3, level >= RCManager::GetInt(RCManager::ROCKET_HINT_LEVEL, 0));
  }
  CrosswordDataManager::SetLoadLevelsCallAmount(CrosswordDataManager::LoadLevelsCallAmount() + 1);
  if (isCalendarGame()) {
    level = DataManager::SelectedCalendarDate().DayOfYear();
  }
  _levelData = SavedRecord(level);
  if (!_levelData) {
    // The layout builder and the level log read the word lists of the interface language.
    co_await engine::WaitUntil([] { return WordsLogic::LoadedForCurrentLanguage(); });
    if (token != _startToken) {
      co_return;
    }
    std::optional<CrosswordLevelData> record = GenerateNewLevel(packId, level);
    if (!record) {
      _starting = false;
      co_return;
    }
    // The new level is stored before any cell is built, so a player who leaves during the start
    // gets the same level again instead of another one.
    if (isCalendarGame()) {
      CrosswordDataManager::SetDailyLevelData(DataManager::SelectedCalendarDate(), *record);
    } else {
      CrosswordDataManager::SetLevelData(*record);
    }
    _levelData = std::move(record);
  }
  ResetLevelObjects(_levelData->CircleLetters);
  if (!isCalendarGame()) {
    const PackData* pack = PacksDataManager::GetPack(packId);
    // In the first pack the banner waits until the pack's current level is 2 or more; in any other
    // pack it is asked for at once.
    if (PacksDataManager::GetPackIndex(packId) != 0 || (pack != nullptr && pack->CurrentLevel() >= 2)) {
      GameDialogWordsNeighbours::Current().ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
    }
  }
  // The argument copies the word lists, but their cells are shared pointers, so the board is built
  // from the same LetterOnBoard objects that _levelData holds and saves.
  co_await LoadCrosswordData(_levelData->LevelWords, lang::Utf::ToUtf16(_levelData->CircleLetters), token);
  if (token != _startToken) {
    co_return;
  }
  if (isCalendarGame()) {
    auto& flowers = gameObject().AddComponent<KvxcFlowerController>();
    // Registered in the shared state so that the next ShowInternal can reset and destroy it. The
    // item is generated only now because the cells have to exist first.
    Statics().extraItemController = &flowers;
    flowers.Init(true);
    flowers.CustomGenerateItem();
  }
  if (ConstraintClips* animator = _animator.Get()) {
    animator->SetBool("show", true);
    // Polls every 0.01 s until the show clip has full weight, so that the tutorials and input come
    // after the screen has appeared.
    while (animator->Weight("show") < 1) {
      co_await engine::WaitForSeconds(0.01);
      if (token != _startToken) {
        co_return;
      }
    }
  }
  bool first = false;
  bool hint = false;
  ShowFirstTutorialIfNeeded(first);
  // The hint tutorial is tried only when the first-level one was not due, so the two cannot open
  // over each other.
  if (!first) {
    ShowTutorialIfNeeded(hint);
  }
  _starting = false;
  // LoadCrosswordData left the circle switched off, and it stays off while the hint tutorial is
  // open. ReturnLettersActivity switches it on when the tutorial closes.
  if (!first && hint) {
    _tutorialClosed = KvxcBonusTutorial::OnTutorialClosed().Subscribe([this] { ReturnLettersActivity(); });
    co_return;
  }
  if (level == 0) {
    co_await engine::WaitForSeconds(1);
    if (token != _startToken) {
      co_return;
    }
  }
  SwitchLetterCircleActivity(true);
  // A resumed regular level that has no clear cell left was solved before its end could run.
  if (!isCalendarGame()) {
    EndLevelIfNeeded();
  }
}

// Builds the board first and fills the circle afterwards, leaving its letters inactive until
// StartLevel allows input. The arguments are taken by value so that they outlive the waits.
engine::Routine GameDialogWords::LoadCrosswordData(LevelWordCells data, std::u16string crosswordLetters,
                                                   int token) {
  co_await engine::WaitForSeconds(0.1);
  if (token != _startToken) {
    co_return;
  }
  co_await CacheAndBuildNet(std::move(data), token);
  if (token != _startToken) {
    co_return;
  }
  co_await engine::WaitForSeconds(0.1);
  if (token != _startToken) {
    co_return;
  }
  if (LetterEnterSystem* circle = _letterCircle.Get()) {
    circle->PrepareGameElements(crosswordLetters);
    circle->SwitchCircleLettersActivity(false);
  }
}

// Measures the crossword, then makes one view per board position and one view list per word, and
// finally lays everything out.
engine::Routine GameDialogWords::CacheAndBuildNet(LevelWordCells words, int token) {
  // Both corners start at (0, 0), so the measured box always includes that position. Cells with x
  // from 0 to 6 and y from 0 to 2 give width 7, height 3 and size 7; a 3 by 2 crossword gets the
  // minimum size 4.
  CellPosition min{0, 0};
  CellPosition max{0, 0};
  for (const auto& [word, cells] : words) {
    for (const std::shared_ptr<LetterOnBoard>& cell : cells) {
      min.x = std::min(min.x, cell->onBoardPosition.x);
      min.y = std::min(min.y, cell->onBoardPosition.y);
      max.x = std::max(max.x, cell->onBoardPosition.x);
      max.y = std::max(max.y, cell->onBoardPosition.y);
    }
  }
  const int width = max.x - min.x + 1;
  const int height = max.y - min.y + 1;
  const int size = std::max(4, std::max(width, height));
  // Views already made, by position. When two words cross, the second reuses the first one's view:
  // two three-letter words sharing a cell give five views but six list entries. Filling the
  // crossing cell therefore shows in both words.
  std::vector<std::pair<CellPosition, engine::Handle<LetterCage>>> byPosition;
  co_await engine::WaitForSeconds(0.1);
  if (token != _startToken) {
    co_return;
  }
  if (engine::RectTransform* board = _wordsBoard.Get()) {
    DestroyAllChildren(*board);
  }
  _gameWords.clear();
  LetterEnterSystem* circle = _letterCircle.Get();
  const engine::Color theme = CurrentCrosswordTheme();
  for (const auto& [word, cells] : words) {
    std::vector<engine::Handle<LetterCage>> views;
    for (const std::shared_ptr<LetterOnBoard>& cell : cells) {
      auto known = std::find_if(byPosition.begin(), byPosition.end(),
                                [&](const auto& entry) { return entry.first == cell->onBoardPosition; });
      if (known != byPosition.end()) {
        views.push_back(known->second);
        continue;
      }
      LetterCage* cage = CreateCage();
      if (cage == nullptr) {
        continue;
      }
      cage->SetLetterCageData(cell);
      views.emplace_back(cage);
      byPosition.emplace_back(cell->onBoardPosition, cage);
      // A clear cell is still to be found and stays blank. The code below restores the opened
      // cells of a resumed level with their colour and letter.
      if (cell->isClear) {
        continue;
      }
      if (cell->isHinted) {
        cage->SetConstraintColor(kHintedColor);
        if (Hints* hints = _hints.Get()) {
          hints->AddWordWithHint(word);
        }
      } else {
        cage->SetConstraintColor(theme);
      }
      cage->Paint();
      if (circle != nullptr) {
        // The letter is borrowed from the circle's stack and sent to the cell. It is black on the
        // yellow of a hinted cell and white on a theme colour.
        AnimatedLetter* letter = circle->GetFromStackExternal();
        letter->gameObject().SetActive(true);
        letter->SetLetter(cell->letter);
        letter->ForceLetterProcess(cage->ElementRect(), cell->isHinted ? kBlack : kWhite);
      }
    }
    _gameWords.emplace_back(word, std::move(views));
  }
  _isCached = true;
  _currentCrosswordSize = size;
  _currentCrosswordWidthAndHeight = {width, height};
  // The sizes must be stored before this call, which reads them. Without it the new cells would
  // keep the zero scale given by CreateCage and stay invisible.
  RebuildNetIfCached();
}

// Makes a cell at zero scale, so it is not seen before the layout has placed it. Pivot and anchors
// at (0, 0) make its anchored position count from the board's corner, as RebuildNetIfCached
// assumes. Returns null if the board or the template object is missing.
LetterCage* GameDialogWords::CreateCage() {
  engine::RectTransform* board = _wordsBoard.Get();
  if (board == nullptr) {
    return nullptr;
  }
  engine::GameObject* object =
      engine::Templates::Instantiate(LetterCage::kTemplateName, &board->gameObject());
  if (object == nullptr) {
    return nullptr;
  }
  engine::RectTransform& rect = engine::RectTransform::Of(*object);
  rect.SetLocalScale(engine::Vector2{0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchors({0, 0});
  return object->GetComponent<LetterCage>();
}

// Scales and centres all cells in the board's present size; it runs after a build and on each safe
// area change. Before the first build width and height are 0, and the early return avoids dividing
// by them.
void GameDialogWords::RebuildNetIfCached() {
  engine::RectTransform* board = _wordsBoard.Get();
  if (board == nullptr) {
    return;
  }
  const engine::Vector2 boardSize = board->Size();
  const auto [w, h] = _currentCrosswordWidthAndHeight;
  if (w <= 0 || h <= 0) {
    return;
  }
  // The tighter direction sets the scale, up to MAX_SCALE. A 600 by 600 board with 5 by 4 cells
  // gives min(120, 150) / 30 = 4 and offsets 0 and 60. With 2 by 2 cells, 300 / 30 = 10 is cut to
  // 9, so cells are 270 wide and the offset is 30.
  const float scale = std::min(
      std::min(boardSize.x / static_cast<float>(w), boardSize.y / static_cast<float>(h)) / targetTileSize,
      MAX_SCALE);
  const engine::Vector2 offset{(boardSize.x - static_cast<float>(w) * targetTileSize * scale) / 2,
                               (boardSize.y - static_cast<float>(h) * targetTileSize * scale) / 2};
  for (const auto& [word, views] : _gameWords) {
    // A crossing view comes up once for each of its words and simply gets the same place again.
    for (const engine::Handle<LetterCage>& view : views) {
      LetterCage* cage = view.Get();
      if (cage == nullptr || cage->Rect() == nullptr) {
        continue;
      }
      const CellPosition p = cage->BoardPosition();
      cage->Rect()->SetAnchoredPosition(offset +
                                        engine::Vector2{static_cast<float>(p.x), static_cast<float>(p.y)} *
                                            (scale * targetTileSize));
      cage->Rect()->SetLocalScale(scale);
    }
  }
}

// Empties the board, the circle and the word collection before the waits of the build begin. With
// _gameWords empty, EndLevelIfNeeded cannot judge the new record by the old level's cells.
void GameDialogWords::ResetLevelObjects(const std::string& letters) {
  if (engine::RectTransform* board = _wordsBoard.Get()) {
    DestroyAllChildren(*board);
  }
  _gameWords.clear();
  if (LetterEnterSystem* circle = _letterCircle.Get()) {
    circle->ResetLevel();
  }
  WordsCollector::ResetAllWordsCollection(letters);
}

void GameDialogWords::DestroyAllChildren(engine::RectTransform& parent) {
  // Works on a copy of the list, because detaching a child changes the parent's own children.
  std::vector<engine::GameObject*> children = parent.gameObject().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // Out of the tree at once, so a board rebuilt in this frame holds only its new cells.
    (*child)->SetParent(nullptr);
    engine::Destroy(**child);
  }
}

// Stores the level in progress under the calendar date or as the regular level. Does nothing
// without a screen or a level.
void GameDialogWords::SaveLevelData() {
  GameDialogWords* screen = Instance();
  if (screen == nullptr || !screen->_levelData) {
    return;
  }
  if (screen->isCalendarGame()) {
    CrosswordDataManager::SetDailyLevelData(DataManager::SelectedCalendarDate(), *screen->_levelData);
  } else {
    CrosswordDataManager::SaveLevelData(*screen->_levelData);
  }
}

void GameDialogWords::EndLevelIfNeeded() {
  GameDialogWords* screen = Instance();
  // An empty board has no clear cell and would pass for solved, so it is ruled out here. The
  // _ending flag keeps a second call during the closing wait from starting OnLevelSolved again,
  // which would count the level twice.
  if (screen == nullptr || !screen->_levelData || screen->_ending || screen->_gameWords.empty()) {
    return;
  }
  for (const auto& [word, views] : screen->_gameWords) {
    for (const engine::Handle<LetterCage>& view : views) {
      if (const LetterCage* cage = view.Get(); cage != nullptr && cage->IsClear()) {
        return;
      }
    }
  }
  screen->_ending = true;
  screen->StartCoroutine(screen->OnLevelSolved());
}

// Waits a second, sends the level's analytics, and then hands over to the calendar or regular
// ending. The solved event and the piggy bank deposit follow for both kinds of game, so
// subscribers run after the regular ending has already raised the pack progress.
engine::Routine GameDialogWords::OnLevelSolved() {
  TouchBlocker::RequestDisable(1);
  co_await engine::WaitForSeconds(1);
  _levelData->Analytic().Build();
  _levelData->Analytic().Send();
  if (ConstraintClips* animator = _animator.Get()) {
    animator->SetBool("show", false);
  }
  if (isCalendarGame()) {
    LevelEndCalendar();
  } else {
    LevelEndRegular();
  }
  // The fill-words board saved for this pack belongs to the other game, with its own words and paid hints,
  // so it stays.
  _wordsMistake.clear();
  OnLevelSolvedEvent().Invoke();
  DataManager::SetPiggyBankDeposit(DataManager::PiggyBankDeposit() +
                                   RCManager::GetInt(RCManager::PIG_LEVEL_REWARD, 0));
}

void GameDialogWords::LevelEndCalendar() {
  const lang::DateTime day = DataManager::SelectedCalendarDate();
  GameDialogWordsNeighbours& neighbours = GameDialogWordsNeighbours::Current();
  AndroidIosFirebaseAnalyticsManager::SendEvent(
      "finish_level",
      {{"session_uuid", DataManager::GameSessionID()},
       {"game_mode", "calendar"},
       {"level_index", DataManager::CalendarGamesPlayed()},
       {"level_date", lang::Format("{0}.{1}.{2}", day.Day(), day.Month(), day.Year())},
       {"level_payment_type", neighbours.IsFreeGame() ? "free" : "rewarded_video"}},
      true);
  neighbours.ShowCalendarScreen();
}

// Closes a regular level: drops its saved record, raises the pack progress and opens the next
// screen.
void GameDialogWords::LevelEndRegular() {
  GameDialogWordsNeighbours& neighbours = GameDialogWordsNeighbours::Current();
  // Only the stored record is dropped, so that the next start makes a new level. The copy in
  // _levelData stays, because its analytics are still read below.
  CrosswordDataManager::SetLevelData(std::nullopt);
  PacksDataManager::IncrementPackProgress(_packId);
  // Read after the progress was raised. With a plants start level of 10, a value of 10 still opens
  // the end dialog and 11 opens the oxygen popup.
  const int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  neighbours.AdvanceBattlePass();
  if (level <= DataManager::PlantsStartLevel()) {
    // The callback may run after another start has replaced _levelData, so it shares ownership of
    // its own copy instead of pointing into the record.
    auto analyst = std::make_shared<PlayedLevelAnalyst>(_levelData->Analytic());
    neighbours.ShowEndGameDialog(_packId, static_cast<int>(_gameWords.size()), [analyst] {
      analyst->Build();
      analyst->Save();
    });
  } else {
    neighbours.ShowPlantOxygenPopup(_packId, _levelData->Analytic());
  }
}

// Reports true from the level number alone, even if the call below finds no word to show.
// StartLevel then still unlocks the circle.
void GameDialogWords::ShowFirstTutorialIfNeeded(bool& canShow) {
  canShow = false;
  if (PacksDataManager::LastAvailableGlobalLevelNumber() == 0) {
    ShowFirstLevelTutorialDelayed(0);
    canShow = true;
  }
}

// Picks the first of the first two words that has not been entered yet and animates its letters.
// If the first is already used, index is 1; if both are, it stays -1 and nothing is shown.
void GameDialogWords::ShowFirstLevelTutorialDelayed(float delaySeconds) {
  GameDialogWords* screen = Instance();
  if (screen == nullptr) {
    return;
  }
  const GameWordsMap& words = screen->_gameWords;
  const std::vector<std::string>& used = UsedWords();
  int index = -1;
  for (int i = 0; i < 2 && i < static_cast<int>(words.size()); ++i) {
    if (std::find(used.begin(), used.end(), words[static_cast<std::size_t>(i)].first) == used.end()) {
      index = i;
      break;
    }
  }
  LetterEnterSystem* circle = screen->_letterCircle.Get();
  if (screen->isCalendarGame() || index < 0 || circle == nullptr) {
    return;
  }
  const std::string& word = words[static_cast<std::size_t>(index)].first;
  std::vector<engine::RectTransform*> chain = circle->GetWordLettersTransform(lang::Utf::ToUtf16(word));
  if (IngameTutorial* tutorial = screen->_tutorial.Get()) {
    tutorial->StartAnimationDelayed(chain, {word, Cages(word)}, index, delaySeconds);
  }
}

// Unlike the hint buttons, which stay open from their level on, a tutorial is tried only on the
// exact level. If two hints share a level, the lower type wins, so 5 and 5 for the first two give
// type 1.
void GameDialogWords::ShowTutorialIfNeeded(bool& canShow) {
  canShow = false;
  GameDialogWords* screen = Instance();
  if (screen == nullptr) {
    return;
  }
  const int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  int type = 0;
  if (level == RCManager::GetInt(RCManager::RANDOM_HINT_LEVEL, 0)) {
    type = 1;
  } else if (level == RCManager::GetInt(RCManager::SPECIFIED_HINT_LEVEL, 0)) {
    type = 2;
  } else if (level == RCManager::GetInt(RCManager::ROCKET_HINT_LEVEL, 0)) {
    type = 3;
  } else {
    return;
  }
  if (KvxcBonusTutorial* tutorial = screen->_bonusTutorial.Get()) {
    canShow = tutorial->StartTutorialIfNeeded(type);
  }
}

// Touches the tutorial only while the player is on level 0, the one level for which
// ShowFirstTutorialIfNeeded starts it.
void GameDialogWords::HideTutorialIfNeeded() {
  GameDialogWords* screen = Instance();
  if (screen != nullptr && PacksDataManager::LastAvailableGlobalLevelNumber() == 0) {
    if (IngameTutorial* tutorial = screen->_tutorial.Get()) {
      tutorial->Hide();
    }
  }
}

// Unlocks the circle once the hint tutorial closes, then unsubscribes, so that a later closing
// does not unlock it during another start.
void GameDialogWords::ReturnLettersActivity() {
  SwitchLetterCircleActivity(true);
  _tutorialClosed.Unsubscribe();
}

void GameDialogWords::SwitchLetterCircleActivity(bool flag) {
  if (GameDialogWords* screen = Instance()) {
    if (LetterEnterSystem* circle = screen->_letterCircle.Get()) {
      circle->SwitchCircleLettersActivity(flag);
    }
  }
}

void GameDialogWords::OnHided() {
  ListenToSafeArea(false);
  if (!isCalendarGame()) {
    GameDialogWordsNeighbours::Current().HideBanner();
  }
}

void GameDialogWords::OnBackPressed() {
  ListenToSafeArea(false);
  if (isCalendarGame()) {
    ShowCalendarScreen();
  } else {
    OnMenuClicked();
  }
}

void GameDialogWords::OnMenuClicked() {
  PauseDialog::Show(engine::Localization::Translate("Pause dialog title"),
                    engine::Localization::Translate("Pause dialog message"), isCalendarGame());
}

void GameDialogWords::OnCalendarClicked() {
  ShowCalendarScreen();
}

void GameDialogWords::ShowCalendarScreen() {
  GameDialogWordsNeighbours::Current().ShowCalendarScreen();
}

void GameDialogWords::OnShopClicked() {
  ShopDialog::Show();
}
