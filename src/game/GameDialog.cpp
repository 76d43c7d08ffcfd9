// The game screen's show sequence, level choice, saving and the handlers of the board's events.
#include "game/GameDialog.h"

#include <algorithm>
#include <exception>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/SpecialPlayedLevelAnalyst.h"
#include "GameLogic/CalendarGameLevelManager.h"
#include "GameLogic/LevelComposer.h"
#include "GameLogic/TutorialLevelComposer.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/UnreadableText.h"
#include "engine/JsonFields.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "game/CalendarDialog.h"
#include "game/FlowerController.h"
#include "game/GameCellBase.h"
#include "game/GameGrid.h"
#include "game/GameGridExtentions.h"
#include "game/GameScreenNeighbours.h"
#include "game/LevelNumberLabels.h"
#include "game/PauseDialog.h"
#include "game/ResultGameDialog.h"
#include "game/SmallWordsList.h"
#include "game/WordColorFactory.h"
#include "lang/Format.h"
#include "lang/StringHash.h"
#include "lang/Utf.h"
#include "services/Crashlytics.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimator.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Runs the game screen from choosing a level to starting its end. ShowInternal picks a saved or
// composed level, prepares the screen and starts Populate, which fills the grid a frame later and
// replays saved progress. After that the grid's events arrive in the OnFound methods, which save,
// and a solved grid leads to StartLevelEnd. packId and _gameState must be set before ChooseLevel,
// because the choice, the save key and the statistics depend on them. Daily games are neither
// saved nor resumed. Level sources, static events and the current dialog sit in per-process state,
// reachable without a dialog.
struct GameDialogStatics {
  GameDialog::LevelSources sources{
      [](std::string_view id) { return LevelComposer::ComposeLevelData(id); },
      [](std::string_view id) { return LevelComposer::ComposeDailyData(id); },
      [](std::string_view id) { return LevelComposer::ComposeCalendarData(id); },
      [](std::string_view id) { return TutorialLevelComposer::ComposeLevelData(id); }};
  engine::Event<> solved;
  engine::Event<engine::Vector2> wordSubmitted;
  engine::Subscription solvedDefault = solved.Subscribe([] {});
  engine::Subscription submittedDefault = wordSubmitted.Subscribe([](engine::Vector2) {});
  GameDialog* instance = nullptr;
  engine::Handle<ExtraWordsItemController> extraItemController;
};

GameDialogStatics& Statics() {
  return engine::Process::Current().State<GameDialogStatics>();
}

// Coordinates count from 0, so on a board of side 5 the position 4 is inside and 5 is outside.
bool InBoard(const LetterPosition& p, int dimen) {
  return p.x >= 0 && p.y >= 0 && p.x < dimen && p.y < dimen;
}

// Why the record cannot be resumed: its board is not one the grid can show, or its progress does not belong
// to that board; empty when it can.
std::string WhyNotResumable(const LevelState& state) {
  // The side is checked first, and the first failed check gives the reason; the saved progress is
  // looked at only once the board itself is accepted.
  const LevelData& level = state.levelData;
  if (level.GridDimen() < LevelComposer::MinBoardDimen || level.GridDimen() > LevelComposer::MaxBoardDimen) {
    return "its board side " + std::to_string(level.GridDimen()) + " is no side of the game";
  }
  if (std::string why = GameGrid::WhyUnplayable(level); !why.empty()) {
    return why;
  }
  const auto isLevelWord = [&](const std::string& text) {
    return std::any_of(level.Words().begin(), level.Words().end(),
                       [&](const LevelWord& word) { return word.Word() == text; });
  };
  // all_of holds for an empty list, so a record without found words passes, and so does one
  // without hints below.
  if (!std::all_of(state.levelWords.begin(), state.levelWords.end(), isLevelWord)) {
    return "a found word is no word of its board";
  }
  if (!std::all_of(state.hintedPositions.begin(), state.hintedPositions.end(),
                   [&](const LetterPosition& p) { return InBoard(p, level.GridDimen()); })) {
    return "a hinted cell lies outside its board";
  }
  return {};
}

}  // namespace

// Callers get the shared set itself, so a source replaced here serves every later level of the
// process.
GameDialog::LevelSources& GameDialog::Sources() {
  return Statics().sources;
}
engine::Event<>& GameDialog::OnLevelSolvedEvent() {
  return Statics().solved;
}
engine::Event<engine::Vector2>& GameDialog::OnLevelWordSubmitted() {
  return Statics().wordSubmitted;
}
GameDialog* GameDialog::Instance() {
  return Statics().instance;
}

// The instance is read after the base call because Awake is what registers it. Without a
// registered dialog the request goes no further.
void GameDialog::Show(GameState gameState, std::string packId, bool preClearCells) {
  BaseDialog::ShowInternal(kName);
  if (Instance() != nullptr) {
    Instance()->ShowInternal(gameState, std::move(packId), preClearCells);
  }
}

void GameDialog::Awake() {
  BaseDialog::Awake();
  Statics().instance = this;
}

void GameDialog::OnDestroy() {
  // Only its own registration is cleared; a newer dialog that registered itself in the meantime
  // stays current.
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

void GameDialog::Setup(GameGrid* grid, SmallWordsList* list, BonusesController* bonuses) {
  gameGrid = grid;
  smallWordsList = list;
  bonusesController = bonuses;
}

void GameDialog::SetLevelLabels(engine::Text* number, engine::Text* numberShort) {
  levelNumber = number;
  levelNumberShort = numberShort;
}

void GameDialog::SetupAdditionalUI() {
  engine::Text* full = levelNumber.Get();
  engine::Text* brief = levelNumberShort.Get();
  // Daily and calendar games have no level number, and clearing the labels keeps one from an
  // earlier regular level from lingering.
  if (_gameState != GameState::Regular) {
    ClearLevelLabels();
    return;
  }
  LevelNumberLabels::Show(full, brief, GameScreenNeighbours::Current().TournamentRunning());
}

GameGrid* GameDialog::GetGameGrid() const {
  return gameGrid.Get();
}
SmallWordsList* GameDialog::GetSmallWordsList() const {
  return smallWordsList.Get();
}

void GameDialog::ShowInternal(GameState gameState, std::string id, bool preClearCells) {
  BaseView::ShowInternal();
  // An extra item left from the previous show is reset and removed, and the handle is emptied, so
  // OnFoundWord cannot pass words of the new level to the old item.
  if (ExtraWordsItemController* item = Statics().extraItemController.Get()) {
    item->Reset();
    engine::Destroy(*item);
  }
  Statics().extraItemController = nullptr;
  packId = std::move(id);
  _gameState = gameState;
  std::optional<LevelState> state = ChooseLevel();
  // The start colour follows from the level rather than chance, so a resumed level keeps its colours.
  if (WordColorFactory* colors = WordColorFactory::Instance()) {
    // The hash covers the words in their order, each followed by a space: CAT and DOG give "CAT
    // DOG ". The same board therefore yields the same start index each time it is shown.
    std::string texts;
    for (const LevelWord& word : levelData.Words()) {
      texts += word.Word() + " ";
    }
    colors->SetColorIndex(lang::StringHash::Of(texts));
  }
  SetupScreen(preClearCells);
  // Ends routines of the previous show, such as a Populate or AddCalendarFlower still waiting,
  // which would otherwise act on the new level. It has to come before the routines started below,
  // or it would stop those as well.
  StopAllCoroutines();
  endingLevel_ = false;
  if (smallWordsList) {
    // Reads the saved state through a pointer, so it must run before the state is moved into
    // Populate.
    smallWordsList->FillSmallWordsList(
        levelData, state ? &*state : nullptr, AutoHintSettings::FromRemoteConfig(),
        static_cast<float>(PacksDataManager::LastAvailableGlobalLevelNumber() + 1));
  }
  StartCoroutine(Populate(std::move(state)));
  GameScreenNeighbours& neighbours = GameScreenNeighbours::Current();
  switch (_gameState) {
    case GameState::Daily:
      if (dailyGameTimer) {
        dailyGameTimer->ShowAndStart();
      }
      neighbours.ShowBannerIfLoadedAndNotRemoved("daily_game_banner", 0.5F);
      break;
    case GameState::Calendar:
      HideDailyGameTimer();
      ArmRewardOffer();
      StartCoroutine(AddCalendarFlower());
      break;
    case GameState::Regular: {
      HideDailyGameTimer();
      ShowTutorials();
      const PackData* pack = PacksDataManager::GetPack(packId);
      // Keeps the banner away from a beginner: in the first pack it needs a current level of at
      // least 2, while in a later pack it is requested at once.
      if (PacksDataManager::GetPackIndex(packId) != 0 || (pack != nullptr && pack->CurrentLevel() >= 2)) {
        neighbours.ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
      }
      ArmRewardOffer();
      break;
    }
  }
  AnimateOpaque(1);
}

// Sets levelData and analyst_ together and returns the saved state only if it belongs to the board
// chosen. Callers can therefore restore whatever they get back without comparing boards again.
std::optional<LevelState> GameDialog::ChooseLevel() {
  std::optional<LevelState> state = LoadLevel();
  levelData = ChooseCurrentLevelData(state);
  // The tutorial level forced over another saved one takes none of its progress.
  if (state && !state->levelData.SameBoard(levelData)) {
    state.reset();
  }
  // The dialog works on its own collector, which the grid shares through PopulateGrid; SaveLevel
  // copies it back into levelData.
  analyst_ = std::make_shared<PlayedLevelAnalyst>(levelData.Analytic());
  return state;
}

void GameDialog::SetupScreen(bool preClearCells) {
  SetupGameGrid(preClearCells);
  if (bonusesController) {
    bonusesController->Reset();
    bonusesController->SetGameState(_gameState);
  }
  SetupAdditionalUI();
}

void GameDialog::ShowTutorials() {
  const bool firstLevel =
      PacksDataManager::GetPackIndex(packId) == 0 && PacksDataManager::GetPackProgress(packId) == 0;
  // Returning here keeps the bonus tutorial from opening on top of the first one. When the first
  // tutorial is not due or declines to show, the bonus tutorial gets its turn.
  if (firstLevel && tutorial && tutorial->ShowIfNeed()) {
    return;
  }
  if (bonusTutorial) {
    bonusTutorial->ShowIfNeed();
  }
}

void GameDialog::SetTutorials(const TutorialOverlays& overlays) {
  tutorial = overlays.tutorial;
  bonusTutorial = overlays.bonusTutorial;
  extraCoinsTutorial = overlays.extraCoinsTutorial;
  packWordTutorial = overlays.packWordTutorial;
}

void GameDialog::ArmRewardOffer() {
  // The offer waits until the player has finished a level.
  if (PacksDataManager::LastAvailableGlobalLevelNumber() < 1) {
    return;
  }
  GameScreenNeighbours::Current().ShowRewardOfferDelayed(
      static_cast<float>(RCManager::GetInt(RCManager::REWARD_BUTTON_START_DELAY, 0)),
      static_cast<float>(RCManager::GetInt(RCManager::REWARD_BUTTON_DURATION, 0)),
      static_cast<float>(RCManager::GetInt(RCManager::REWARD_BUTTON_INTERVAL, 0)),
      RCManager::GetInt(RCManager::REWARD_BUTTON_REWARD, 0));
}

engine::Routine GameDialog::AddCalendarFlower() {
  // Showing another level within this second cancels the routine, so no flower is added to the
  // wrong game.
  co_await engine::WaitForSeconds(1);
  auto& flower = gameObject().AddComponent<FlowerController>();
  // Published through the shared handle so that OnFoundWord can feed it words and the next
  // ShowInternal can remove it.
  Statics().extraItemController = &flower;
  flower.Init(*this, true);
  ClearLevelLabels();
  flower.CustomGenerateItem();
}

void GameDialog::HideDailyGameTimer() {
  if (dailyGameTimer) {
    dailyGameTimer->Hide();
  }
}

float GameDialog::DailySpentTime() const {
  return dailyGameTimer ? dailyGameTimer->SpentTime() : 0;
}

void GameDialog::ClearLevelLabels() {
  for (engine::Text* label : {levelNumber.Get(), levelNumberShort.Get()}) {
    if (label != nullptr) {
      label->SetText("");
    }
  }
}

void GameDialog::AnimateOpaque(float to) {
  // Two fades running together would overwrite each other's alpha each frame. The new one starts
  // from the alpha reached so far, so an interrupted fade does not jump.
  StopCoroutine(_opaqueCoroutine);
  _opaqueCoroutine = StartCoroutine(Fade(to));
}

engine::Routine GameDialog::Fade(float to) {
  constexpr float kSeconds = 0.5F;
  engine::CanvasGroup* group = alphaAnimationCanvasGroup.Get();
  if (group == nullptr) {
    co_return;
  }
  const float from = group->Alpha();
  for (float elapsed = 0; elapsed < kSeconds; elapsed += engine::Time::DeltaTime()) {
    // The group is tested again on each pass because it may have been destroyed while the routine
    // waited for the next frame.
    if (alphaAnimationCanvasGroup) {
      // Fading from 0 to 1, the alpha after 0.25 s is 0 + 1 * (0.25 / 0.5) = 0.5.
      alphaAnimationCanvasGroup->SetAlpha(from + (to - from) * std::clamp(elapsed / kSeconds, 0.0F, 1.0F));
    }
    co_await engine::NextFrame();
  }
  // The loop ends on the first frame past half a second, so its last written value usually falls
  // short of the target; this sets it exactly.
  if (alphaAnimationCanvasGroup) {
    alphaAnimationCanvasGroup->SetAlpha(to);
  }
}

// A calendar game is saved under its selected day, a regular one under its pack, so each day and
// each pack keeps its own record.
std::string GameDialog::StateKey() const {
  return IsCalendarGame() ? CalendarDialog::GetCalendarSelectedDatePackID() : packId;
}

std::optional<LevelState> GameDialog::LoadLevel() {
  if (IsDailyGame()) {
    return std::nullopt;
  }
  const std::string key = StateKey();
  std::optional<LevelState> state = DataManager::LoadLevelState(key);
  // An empty reason stands both for no record and for a usable one; either way the state is
  // returned as it is.
  const std::string why = state ? WhyNotResumable(*state) : std::string();
  if (!why.empty()) {
    const std::string storeKey = DataManager::LevelStateKey(key);
    // The raw text must be handed over before ClearLevelState, which removes the record it is read
    // from.
    UnreadableText::Keep(storeKey, engine::Settings::Current().GetString(storeKey), "The saved level", why);
    DataManager::ClearLevelState(key);
    return std::nullopt;
  }
  return state;
}

void GameDialog::SaveLevel() {
  // The record takes found words and hints from the grid and the masks from the list, so without
  // either of them nothing is written and the earlier record stays.
  if (IsDailyGame() || !gameGrid || !smallWordsList) {
    return;
  }
  if (analyst_) {
    // Statistics travel inside the level data, so they are brought up to date before the record is
    // built.
    levelData.analytic = *analyst_;
  }
  const std::set<std::string>& extra = gameGrid->AccidentallyAppearedWords();
  LevelState state(levelData, gameGrid->GetFoundWords(), gameGrid->GetHintedPositions(),
                   std::vector<std::string>(extra.begin(), extra.end()), smallWordsList->MaskableWords());
  DataManager::SaveLevelState(StateKey(), state, false);
}

// A source that throws a standard exception does not stop the screen from opening: the error is
// recorded and logged, and the tutorial level for the same id takes its place.
LevelData GameDialog::Compose(const std::function<LevelData(std::string_view)>& source, std::string_view id) {
  try {
    return source(id);
  } catch (const std::exception& error) {
    services::Crashlytics::RecordException(error);
    Debugging::Console::LogError("The level of " + std::string(id) + " could not be composed (" +
                                 error.what() + "); the smallest fixed level is shown");
    return Sources().tutorial(id);
  }
}

LevelData GameDialog::ChooseCurrentLevelData(const std::optional<LevelState>& state) {
  switch (_gameState) {
    case GameState::Calendar:
      if (!state) {
        // Counted only when there is no saved state, so resuming a day's level does not count it
        // twice. The counter goes up before the event because the event reports it: after 4 games
        // the new one is sent with index 5.
        DataManager::SetCalendarGamesPlayed(DataManager::CalendarGamesPlayed() + 1);
        SendCalendarLevelEvent("start_level");
        return Compose(Sources().calendar, StateKey());
      }
      return WithCollector(state->levelData);
    case GameState::Daily:
      return Compose(Sources().daily, packId);
    case GameState::Regular:
      break;
  }
  if (!FirstTutorial::WasShown() && PacksDataManager::GetPackIndex(packId) == 0 &&
      PacksDataManager::GetPackProgress(packId) == 0) {
    LevelData tutorial = Sources().tutorial(packId);
    // A save of the tutorial board itself is resumed. For a save of another board the tutorial is
    // returned, and ChooseLevel then drops that state.
    if (state && state->levelData.SameBoard(tutorial)) {
      return WithCollector(state->levelData);
    }
    return tutorial;
  }
  if (state) {
    return WithCollector(state->levelData);
  }
  return Compose(Sources().regular, packId);
}

LevelData GameDialog::WithCollector(LevelData level) const {
  // A game id shows that statistics already exist, and the level is passed on untouched so that
  // they continue.
  if (!level.Analytic().GetGameData().gameId.empty()) {
    return level;
  }
  Debugging::Console::Log("The saved level of " + StateKey() +
                          " has no play statistics (saved by an earlier version); they start now");
  // The descriptor the level was made with is not stored; its side and word lengths stand in for it.
  std::vector<std::string> texts;
  WordSizeLimits lengths(0, 0);
  for (const LevelWord& word : level.Words()) {
    const int length = static_cast<int>(word.Letters().size());
    // Empty texts mark the first word, whose length sets both limits; otherwise the initial 0
    // would remain the minimum. Words of 4, 7 and 3 letters give 4 to 4, then 4 to 7, then 3 to 7.
    lengths = texts.empty() ? WordSizeLimits(length, length)
                            : WordSizeLimits(std::min(lengths.minWordSize, length),
                                             std::max(lengths.maxWordSize, length));
    texts.push_back(word.Word());
  }
  // Built while the level is still whole, since its words are moved out in both returns below.
  const LevelDescriptor descriptor(level.GridDimen(), lengths, 0, 0);
  if (IsCalendarGame()) {
    return LevelData(
        level.gridDimen, std::move(level.words), std::move(level.packWord),
        SpecialPlayedLevelAnalyst(SpecialPlayedLevelAnalyst::CALENDAR_GAME_ID,
                                  std::string(CalendarGameLevelManager::CALENDAR_GAME_LEVEL_MANAGER_ID),
                                  descriptor, StateKey()));
  }
  return LevelData(level.gridDimen, std::move(level.words), std::move(level.packWord),
                   PlayedLevelAnalyst(packId, PacksDataManager::GetPackProgress(packId),
                                      PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId),
                                      RCManager::GetCachedString(RCManager::LEVEL_MANAGER_ID), std::nullopt,
                                      descriptor, std::move(texts)));
}

void GameDialog::SendCalendarLevelEvent(std::string_view name) const {
  const lang::DateTime day = DataManager::SelectedCalendarDate();
  AndroidIosFirebaseAnalyticsManager::SendEvent(
      name,
      {{"session_uuid", DataManager::GameSessionID()},
       {"game_mode", "calendar"},
       {"level_index", DataManager::CalendarGamesPlayed()},
       {"level_date", lang::Format("{0}.{1}.{2}", day.Day(), day.Month(), day.Year())},
       {"level_payment_type", CalendarDialog::IsFreeGame() ? "free" : "rewarded_video"}},
      true);
}

void GameDialog::SetupGameGrid(bool preClearCells) {
  if (!gameGrid) {
    return;
  }
  // This method runs for each show and again for each next level. Without unsubscribing first,
  // handlers would pile up and a single found word would be handled several times.
  gameGrid->WordFoundEvent().Unsubscribe(*this);
  gameGrid->FoundAccidentallyAppearedWordEvent().Unsubscribe(*this);
  gameGrid->OnExtraCoinsReceiveEvent().Unsubscribe(*this);
  gameGrid->OnExtraCoinsReceiveEvent().Subscribe(
      *this, [this](const std::vector<engine::Vector2>& positions) { ReceiveExtraCoins(positions); });
  gameGrid->WordFoundEvent().Subscribe(
      *this, [this](const std::vector<GameCellBase*>& cells) { OnFoundWord(cells); });
  gameGrid->FoundAccidentallyAppearedWordEvent().Subscribe(
      *this, [this](const std::string& word) { OnFoundAccidentallyAppearedWord(word); });
  if (preClearCells) {
    gameGrid->DestroyExistingCells(true);
  }
}

engine::Routine GameDialog::Populate(std::optional<LevelState> state) {
  co_await engine::NextFrame();
  // The grid is tested after the wait because it may have gone during that frame. If it cannot be
  // filled, no progress is replayed.
  if (!gameGrid || !gameGrid->PopulateGrid(levelData, true, analyst_)) {
    co_return;
  }
  if (state) {
    WordColorFactory* colors = WordColorFactory::Instance();
    const int next = colors != nullptr ? colors->ColorIndex() : 0;
    // Steps the colour back by one for each found word: with next at 10 and 3 words, replay starts
    // at 7, leaving 10 for the player's next word. The start can be negative, as with next at 1
    // and 3 words.
    RestoreGridFromState(*state, next - static_cast<int>(state->levelWords.size()));
    if (colors != nullptr) {
      // Set explicitly, so the next colour does not depend on how far the replay moved the index.
      colors->SetColorIndex(next);
    }
    // OnFoundWord saves before it starts the ending, so a record may hold a fully solved level.
    // Its ending is started here, as there is no word left to find that would do it.
    if (gameGrid->IsSolved()) {
      StartLevelEnd();
    }
  }
}

// Needs a filled grid; both callers return early without one. The colour index is set first
// because the restored words are coloured from it.
void GameDialog::RestoreGridFromState(const LevelState& state, int startColor) {
  if (WordColorFactory* colors = WordColorFactory::Instance()) {
    colors->SetColorIndex(startColor);
  }
  if (!state.levelWords.empty()) {
    gameGrid->RestoreFoundWords(state.levelWords);
  }
  if (!state.hintedPositions.empty()) {
    gameGrid->RestoreHints(state.hintedPositions);
  }
  if (!state.accidentallyAppearedWords.empty()) {
    gameGrid->RestoreAccidentallyAppearedWords(state.accidentallyAppearedWords);
  }
}

void GameDialog::OnFoundWord(const std::vector<GameCellBase*>& cells) {
  if (smallWordsList) {
    smallWordsList->Unravel(GameGridExtentions::ToText(cells), true);
  }
  if (!IsDailyGame()) {
    // Saved after the list has revealed the word and before the ending starts, so the record
    // contains this word even if the ending is interrupted.
    SaveLevel();
  }
  if (gameGrid && gameGrid->IsSolved()) {
    GameScreenNeighbours::Current().ResetAndHideRewardOffer();
    StartLevelEnd();
  }
  if (ExtraWordsItemController* item = Statics().extraItemController.Get(); item && IsCalendarGame()) {
    item->OnWordSubmit(cells);
  }
  if (!cells.empty()) {
    // Picks the middle cell, or the one before the middle for an even count: 5 cells give index 2
    // and 4 cells give index 1. With no cells the unsigned result would wrap around, hence the
    // check above.
    const std::size_t middle = (cells.size() + 1) / 2 - 1;
    OnLevelWordSubmitted().Invoke(engine::RectTransform::Of(cells[middle]->gameObject()).Position());
  }
}

void GameDialog::ReceiveExtraCoins(const std::vector<engine::Vector2>& positions) {
  // If the tutorial opens, the coin is granted slightly later by the routine; otherwise it is
  // granted at once. Exactly one of the two paths runs, so the player gets a single coin.
  if (extraCoinsTutorial && extraCoinsTutorial->ShowIfNeed(0.1F)) {
    StartCoroutine(ReceiveExtraCoinsDelayed(positions));
    return;
  }
  ResourceAnimator::ChangeQuantityAnimatedQuery(ResourceItem::Coin, 1, positions, "game_grid", 0.1F);
}

// The positions are taken by value because the routine resumes after the caller, and possibly its
// vector, has gone.
engine::Routine GameDialog::ReceiveExtraCoinsDelayed(std::vector<engine::Vector2> positions) {
  co_await engine::WaitForSeconds(0.2);
  ResourceAnimator::ChangeQuantityAnimatedQuery(ResourceItem::Coin, 1, positions, "game_grid", 0.1F);
}

void GameDialog::OnFoundAccidentallyAppearedWord(const std::string& word) {
  // The length is counted in UTF-16 units rather than bytes, so an accented letter such as "é"
  // counts as one and not two.
  AndroidIosFirebaseAnalyticsManager::LogExtraCoinsGranted(static_cast<int>(lang::Utf::ToUtf16(word).size()),
                                                           packId);
  if (!IsDailyGame()) {
    SaveLevel();
  }
}

void GameDialog::OnHintUsed() {
  if (!IsDailyGame()) {
    SaveLevel();
  }
}

void GameDialog::OnLetterBonusClicked() {
  if (!gameGrid || !smallWordsList || (bonusesController && !bonusesController->LetterHintClickable())) {
    return;
  }
  SmallGridWord* target = smallWordsList->SuggestWordForLetterHint();
  if (target == nullptr) {
    return;
  }
  // Nothing is spent before this point: without a suitable word or a result from the grid, the
  // method leaves the bonus amount, the statistics and the cooldown alone.
  const std::optional<MaskableWord> result = gameGrid->ApplyLetterBonus(target->Text(), 1);
  if (!result) {
    return;
  }
  if (analyst_) {
    analyst_->LetterBonusUsed();
  }
  DataManager::SetLetterBonusAmount(DataManager::LetterBonusAmount() - 1);
  if (!result->IsFullyUnmasked()) {
    smallWordsList->UpdateWord(*result, true, true);
  }
  if (bonusesController) {
    bonusesController->StartLetterCooldown();
  }
  // Saving comes last so that the record includes the letter just opened and the updated mask in
  // the list.
  OnHintUsed();
}

void GameDialog::OnWordBonusClicked() {
  // HintWord stands last because it carries out the hint; it is reached only when the list exists
  // and the button is clickable. If it returns false, no bonus is spent.
  if (!smallWordsList || (bonusesController && !bonusesController->WordHintClickable()) ||
      !smallWordsList->HintWord()) {
    return;
  }
  if (analyst_) {
    analyst_->WordBonusUsed();
  }
  DataManager::SetWordBonusAmount(DataManager::WordBonusAmount() - 1);
  if (bonusesController) {
    bonusesController->StartWordCooldown();
  }
  OnHintUsed();
}

void GameDialog::OnMenuClicked() {
  PauseDialog::Show(
      engine::Localization::Translate("Pause dialog title"),
      engine::Localization::Translate(IsDailyGame() ? "Pause dialog daily message" : "Pause dialog message"),
      IsCalendarGame());
  // Only the daily game runs against a timer, so only its pause is logged, with the time spent so
  // far.
  if (IsDailyGame()) {
    AndroidIosFirebaseAnalyticsManager::LogPauseDailyGame(DailySpentTime());
  }
}

void GameDialog::OnTimeIsUp() {
  ResultGameDialog::Show(ResultGameDialog::State::Lose, packId, {}, {}, nullptr);
}

void GameDialog::OnCompleteLevel() {
  if (gameGrid) {
    gameGrid->SolveGame();
  }
}

// Goes straight to the ending without solving the grid, unlike OnCompleteLevel, which has the grid
// solve itself.
void GameDialog::OnLevelSolvedCheat() {
  StartLevelEnd();
}

void GameDialog::OnLevelSolvedEventInvoker() {
  OnLevelSolvedEvent().Invoke();
}

// Counts the finished level and sets up the next one in the same dialog. The first refresh finds
// the pack that the progress belongs to; ChooseLevel then works with the pack found after
// counting.
void GameDialog::ToNextLevel() {
  PacksDataManager::InitUnlockedPacks();
  packId = PacksDataManager::LastUnlockedPackId();
  PacksDataManager::IncrementPackProgress(packId);
  // The level just counted may have completed the pack: its successor is the one to set up.
  PacksDataManager::InitUnlockedPacks();
  packId = PacksDataManager::LastUnlockedPackId();
  // The finished level's statistics have to be built, sent and stored now, because ChooseLevel
  // replaces analyst_ with the collector of the next level.
  if (analyst_) {
    analyst_->Build();
    analyst_->Send();
    analyst_->Save();
  }
  std::optional<LevelState> state = ChooseLevel();
  SetupScreen(true);
  // The grid is filled at once here, without the one-frame wait of Populate, so progress can be
  // restored right after it.
  if (!gameGrid || !gameGrid->PopulateGrid(levelData, true, analyst_)) {
    return;
  }
  if (state) {
    const int colorIndex =
        WordColorFactory::Instance() != nullptr ? WordColorFactory::Instance()->ColorIndex() : 0;
    RestoreGridFromState(*state, colorIndex);
  } else if (smallWordsList) {
    smallWordsList->FillSmallWordsList(levelData, nullptr, AutoHintSettings{}, 0);
  }
}

void GameDialog::StartLevelEnd() {
  // Raised before the routine starts, so the flag holds from its first step; the next ShowInternal
  // lowers it again.
  endingLevel_ = true;
  StartCoroutine(OnLevelSolved());
}
