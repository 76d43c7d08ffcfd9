// The main menu's show sequence, pack states and control handlers.
#include "shell/MainDialog.h"

#include <optional>

#include "GameMode/GameModeSettings.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/View.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/FirefliesSphere.h"
#include "shell/MainMenuFeatures.h"
#include "shell/MainMenuNeighbours.h"
#include "shell/StaticBackground.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Fills the main menu each time it is shown and reacts to changes afterwards. The static Show and
// Hide reach the dialog through the instance that Awake registers in process-wide state.
// ShowInternal brings packs, words, fireflies, rewards and title up to date, then chooses between
// the plant view and the regular view by IsPlantsModeLevel. UpdatePackStates compares the last
// pack and its progress before and after the packs are initialised, and touches the fireflies only
// where they differ.
struct MainDialogStatics {
  engine::Handle<MainDialog> instance;
  engine::Event<bool> focusChanged;
};

MainDialogStatics& Statics() {
  return engine::Process::Current().State<MainDialogStatics>();
}

engine::Image* ActiveBackground() {
  StaticBackground* background = StaticBackground::Instance();
  return background != nullptr ? background->activeBackground() : nullptr;
}

}  // namespace

MainDialog* MainDialog::Instance() {
  return Statics().instance.Get();
}

engine::Event<bool>& MainDialog::OnDialogFocusChanged() {
  return Statics().focusChanged;
}

// The start level itself already counts: with a start at 50, level 50 gives the plant view and 49
// the regular one.
bool MainDialog::IsPlantsModeLevel() {
  return MainMenuFeatures::Current().HasPlantView() &&
         PacksDataManager::LastAvailableGlobalLevelNumber() >= DataManager::PlantsStartLevel();
}

void MainDialog::Show(bool snap) {
  // The banner is hidden even when no dialog is registered.
  MainMenuNeighbours::Current().HideBanner();
  if (MainDialog* main = Instance()) {
    main->InitShow(snap);
  }
}

void MainDialog::Hide() {
  if (MainDialog* main = Instance()) {
    main->HideInternal();
  }
}

void MainDialog::InitShow(bool) {
  BaseDialog::ShowInternal(kName);
  ShowInternal(false);
}

void MainDialog::Setup(const Views& views) {
  plantView = views.plantView;
  regularView = views.regularView;
  firefliesSphere = views.firefliesSphere;
  plantNextLevelButton = views.plantNextLevelButton;
  titleText = views.titleText;
  wordsCollectedText = views.wordsCollectedText;
}

void MainDialog::ShowInternal(bool) {
  BaseView::ShowInternal();
  // Runs before the reads of the last unlocked pack below, because it initialises the unlocked
  // packs.
  UpdatePackStates();
  ShowWordsCollected();
  MainMenuFeatures& features = MainMenuFeatures::Current();
  features.RequestDailyGameViewUpdate();
  // Starting the tutorial level does not end the show: the rest of the menu is still set up.
  if (features.NeedShowFirstTutorialOnFirstStart()) {
    if (std::optional<std::string> first = PacksDataManager::GetPackId(0)) {
      MainMenuNeighbours::Current().ShowRegularGame(*first);
    }
  }
  const bool plantsMode = IsPlantsModeLevel();
  // Set here regardless of change, since UpdatePackStates leaves colour and fireflies alone when
  // pack and progress stay the same.
  if (!plantsMode && firefliesSphere) {
    firefliesSphere->SetSuitableColor(ActiveBackground());
    firefliesSphere->SetFireflies(PacksDataManager::GetPackProgress(PacksDataManager::LastUnlockedPackId()));
  }
  DataManager::RewardUserIfNeeded();
  DataManager::DeliverAllPendingItems();
  if (titleText) {
    const bool firstEdition = GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn;
    titleText->SetText(engine::Localization::Translate(firstEdition ? "kvx_game_title" : "kvxc_game_title"));
  }
  if (plantView) {
    plantView->SetActive(plantsMode);
  }
  if (regularView) {
    regularView->SetActive(!plantsMode);
  }
  if (plantNextLevelButton) {
    // The button answers only in the regular mode, matching the view that is switched on.
    plantNextLevelButton->SetInteractable(!plantsMode);
  }
  if (plantsMode) {
    features.InitPlantView();
    if (features.CheckRacePossibility()) {
      features.InitBeeButton();
    }
  }
  // One deferred popup per visit: a show within the second replaces the pending call.
  CancelInvoke(kOffersCall);
  Invoke(std::string(kOffersCall), kOffersDelaySeconds, [this] { ShowOffersOrPopupsIfNeeded(); });
}

void MainDialog::UpdatePackStates() {
  const bool visible = view() != nullptr && view()->Visibility() == engine::VisibilityState::Visible;
  // These two must be read before InitUnlockedPacks, or there would be no earlier state to compare
  // with. A hidden dialog gets an empty id and 0, which are never compared because the method
  // returns first.
  const std::string lastPackId = visible ? PacksDataManager::LastUnlockedPackId() : std::string();
  const int lastProgress = visible ? PacksDataManager::GetPackProgress(lastPackId) : 0;
  PacksDataManager::InitUnlockedPacks();
  if (!visible || IsPlantsModeLevel()) {
    return;
  }
  if (StaticBackground* background = StaticBackground::Instance()) {
    // The background has to be brought up to date before the colour choice, which works from the
    // active picture.
    background->Actualize();
  }
  if (!firefliesSphere) {
    return;
  }
  const std::string packId = PacksDataManager::LastUnlockedPackId();
  if (packId != lastPackId) {
    firefliesSphere->SetSuitableColor(ActiveBackground());
  }
  const int progress = PacksDataManager::GetPackProgress(packId);
  // SetFireflies replaces the whole swarm, so it is skipped while the number stays the same. Going
  // from 4 to 5 builds five new ones; a new pack with equal progress changes only the colour.
  if (progress != lastProgress) {
    firefliesSphere->SetFireflies(progress);
  }
}

void MainDialog::PlayNextLevel() {
  MainMenuNeighbours::Current().ShowRegularGame(PacksDataManager::LastUnlockedPackId());
}

void MainDialog::OpenSettings() {
  SettingsDialog::Show();
}

void MainDialog::OnFocusChanged(bool focus) {
  OnDialogFocusChanged().InvokeLoggingErrors(focus);
}

void MainDialog::Awake() {
  BaseDialog::Awake();
  Statics().instance = this;
}

void MainDialog::OnEnable() {
  // The words line is refreshed by the coin event, so it follows changes only while the dialog is
  // enabled.
  DataManager::CoinsAmountChangedEvent().Subscribe(*this, [this] { ShowWordsCollected(); });
}

void MainDialog::OnDisable() {
  DataManager::CoinsAmountChangedEvent().Unsubscribe(*this);
}

void MainDialog::OnDestroy() {
  // A newer dialog may have registered itself in its Awake; destroying the older one must not
  // clear that entry.
  if (Statics().instance.Get() == this) {
    Statics().instance.Reset();
  }
}

void MainDialog::OnApplicationPause(bool paused) {
  // Coming back to the application checks for rewards without needing a new show.
  if (!paused) {
    DataManager::RewardUserIfNeeded();
  }
}

void MainDialog::ShowWordsCollected() {
  if (wordsCollectedText) {
    wordsCollectedText->SetText(std::to_string(DataManager::WordsCollected()));
  }
}
