// The plant screen's rebuild, widgets, timers and subscriptions.
#include "plant/PlantView.h"

#include <exception>

#include "Analytics/AnalyticsEvents.h"
#include "Analytics/FpsAnalytic.h"
#include "GameMode/GameModeSettings.h"
#include "core/Console.h"
#include "core/ScreenshotManager.h"
#include "engine/Localization.h"
#include "engine/PopupManager.h"
#include "engine/Process.h"
#include "plant/PlantCollectionPopup.h"
#include "plant/PlantViewNeighbours.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "plant/PlantsSoundManager.h"
#include "plant/PlantsVideoManager.h"
#include "shell/Dialogs/NoConnectionPopup.h"

namespace plant {
namespace {

// Shows the selected plant on its screen and keeps it current. Init draws everything from the
// managers and then subscribes; after that an event redraws just the part it concerns, while a
// change of plant runs FullRebuild again. _plantId is a copy taken at the start of FullRebuild,
// and the video, layout and timers read it, so it has to be set before they run. Clips may arrive
// late, which gives the video and the panels a second way in through OnAllAssetsLoaded. Update
// only feeds the timers of widgets that are showing.
struct PlantViewStatics {
  engine::Handle<PlantView> instance;
};

// The handle is kept in the current engine process's state and not in a C++ static, so it belongs
// to that process.
PlantViewStatics& Statics() {
  return engine::Process::Current().State<PlantViewStatics>();
}

// Accepts null, so callers can pass optional parts without a check of their own.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

}  // namespace

PlantView* PlantView::Instance() {
  return Statics().instance.Get();
}

// Built inside the menu's plant slot, which stays inactive until plant mode: the screen is known from its
// build on, not from its first activation.
void PlantView::Publish(PlantView& view) {
  Statics().instance = &view;
}

// Listeners go first, since their callbacks capture this view. The handle is cleared only if it
// still names this view: when screen B is published before screen A is destroyed, A's end must
// leave B in place.
void PlantView::OnDestroy() {
  Unsubscribe();
  if (Statics().instance.Get() == this) {
    Statics().instance.Reset();
  }
}

// The two tutorial listeners are tied to the component and stay out of subscriptions_, so the drop
// and re-add in Init does not touch them.
void PlantView::SetUp(const Parts& parts) {
  parts_ = parts;
  parts_.interactStartTutorial->OnClicked().Subscribe(*this, [this] { OnStartTutorialTapped(); });
  parts_.interactWaitingTutorial->OnClicked().Subscribe(*this, [this] { SkipWaiting(); });
}

// May run again on a live screen. The order matters: the offer manager is initialised before the
// card and the popup queue ask it for offers, and the listeners are added after the first drawing.
void PlantView::Init() {
  FullRebuild();
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  offers.Init();
  RefreshOfferCard(offers.GetCurrentPlantOfferId());
  if (offers.IsInitialized()) {
    RebuildChangePopupQueue();
  }
  RefreshBattlePassWidgets();
  Unsubscribe();
  Subscribe();
  if (ScreenshotManager* screenshots = ScreenshotManager::Instance()) {
    screenshots->TryCreateScreenshot(6, 8, std::string(kScreenshotPlacement), true, 1, {});
  }
  if (FpsAnalytic* fps = FpsAnalytic::Instance()) {
    fps->StartTrackMetaRepeatCoroutine(60);
    fps->StartFrameTimeCoroutine(std::string(kFrameTimeName));
  }
  // Update does nothing until this is set, so no timer runs before _plantId and the widgets have
  // been filled.
  _isInitialized = true;
}

// Derives every panel's visibility afresh from the data, without fades, so it can be called from
// any earlier state of the screen. The conditions are read once at the top and shared by the
// panels below, which keeps their choices consistent with one another.
void PlantView::FullRebuild() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  _plantId = data.GetPlantSelectData().Id;
  const PlantSelectData& select = data.GetPlantSelectData();
  const Plant& plant = data.GetPlant(_plantId);
  const bool timeUp = data.IsPlantInteractTimeLeft(_plantId);
  const bool started = select.InteractStarted;
  const bool collapsed = data.IsPlantInteractWaitingCollapsed();
  const bool hasReward = select.HasReward;
  const bool levelUpReady = data.IsPlantHasMaxLevel(_plantId);

  const PlantGraphicType type =
      PlantsDataManager::GetPlantGraphicTypeByInteractStateAndType(started, plant.InteractType);
  const bool loaded = data.IsPlantVideoClipAssetLoaded(_plantId, plant.Level, type);
  CustomVideoPlayer& video = *parts_.customVideoPlayer;
  // The picture stays off unless the clip is loaded and the player prepared; otherwise
  // StartVideo's listener turns it on later.
  video.SetRenderImageEnable(loaded && video.Player().IsPrepared());
  SetActive(parts_.loadingView, !loaded);
  if (loaded) {
    SetActive(parts_.connectionRequiredView, false);
    StartVideo();
  } else {
    SetActive(parts_.connectionRequiredView, data.IsPlantVideoAssetsInitialized());
    // Replaces a wait left by an earlier rebuild, so repeated rebuilds during loading still lead
    // to one reaction. The new listener ends itself at the first report.
    assetsLoadedListening_.Unsubscribe();
    assetsLoadedListening_ = data.OnAllAssetsLoaded().Subscribe([this](bool success) {
      assetsLoadedListening_.Unsubscribe();
      OnAllAssetsLoaded(success);
    });
    parts_.plantInteractStartView->SetVisibility(false);
    parts_.plantInteractWaitingView->SetVisibility(false);
    parts_.plantInteractRewardView->SetVisibility(false);
    parts_.plantUpgradeView->SetVisibility(false);
  }

  // The waiting and reward panels exist in two variants, and the plant's level decides which is
  // used. The other variant is hidden outright each time, because a level change may have left it
  // showing.
  const bool modify = data.IsPlantInteractViewModify(plant.Level);
  // The start panel gives way to everything else: a running interaction, an untaken reward or a
  // pending level-up each hide it.
  parts_.plantInteractStartView->Init(plant.InteractType, !started && !hasReward && !levelUpReady, false);
  PlantInteractWaitingView& waiting =
      modify ? *parts_.plantInteractWaitingModifyView : *parts_.plantInteractWaitingView;
  PlantInteractWaitingView& otherWaiting =
      modify ? *parts_.plantInteractWaitingView : *parts_.plantInteractWaitingModifyView;
  otherWaiting.SetShown(false);
  if (started && !collapsed) {
    waiting.Init(_plantId, true, data.IsTutorialPlantInteractBought(), false);
  } else {
    waiting.SetShown(false);
  }
  // The small widget stands in for the collapsed waiting panel. With started and collapsed true
  // and timeUp false, the panel above is hidden and the widget shown; once timeUp is true the
  // widget goes as well.
  parts_.plantInteractWaitingWidgetView->gameObject().SetActive(collapsed && !timeUp);
  if (collapsed && !timeUp) {
    parts_.plantInteractWaitingWidgetView->Init(plant.InteractType);
  }
  PlantInteractRewardView& reward =
      modify ? *parts_.plantInteractRewardModifyView : *parts_.plantInteractRewardView;
  PlantInteractRewardView& otherReward =
      modify ? *parts_.plantInteractRewardView : *parts_.plantInteractRewardModifyView;
  otherReward.SetShown(false);
  if (hasReward && timeUp) {
    reward.Init(_plantId, true, false);
  } else {
    reward.SetShown(false);
  }
  // A reward comes before the level-up. With hasReward, timeUp and levelUpReady all true, the
  // reward panel shows and this one stays hidden until a later refresh finds the reward gone.
  parts_.plantUpgradeView->Init(levelUpReady && !hasReward, false);
  parts_.plantProgressSliderView->SetShown(false);

  RefreshCollectionButton();
  RefreshBagWidget(data.GetCurrentPlantBagId());
  RefreshDailyBoosterWidget();
  if (started) {
    PlantsSoundManager::Instance().PlayInteractSound(plant.InteractType);
  }
  // Sent on each rebuild that finds the level-up stage open, not once per level.
  if (levelUpReady && !hasReward) {
    AnalyticsEvents::SendPlantLevelUpEligible();
  }
  SetActive(parts_.beeRaceContent, PlantViewNeighbours::Current().CheckRacePossibility());
  if (parts_.gameText != nullptr) {
    parts_.gameText->SetText(engine::Localization::Translate(
        GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn ? "kvx_game_title"
                                                                                 : "kvxc_game_title"));
  }
  RefreshLayout();
}

// Plays the clip for the plant's current level and interaction state. Callers make sure the clip
// is loaded: FullRebuild checks it, and OnAllAssetsLoaded calls only after success.
void PlantView::StartVideo() {
  PlantsVideoManager& videos = PlantsVideoManager::Instance();
  // A queue still in progress is cleared first, so it does not compete with the clip started below
  // for the player.
  if (videos.IsQueueProcessing()) {
    videos.Clear();
  }
  PlantsDataManager& data = PlantsDataManager::Instance();
  const Plant& plant = data.GetPlant(_plantId);
  const PlantGraphicType type = PlantsDataManager::GetPlantGraphicTypeByInteractStateAndType(
      data.GetPlantSelectData().InteractStarted, plant.InteractType);
  CustomVideoPlayer& video = *parts_.customVideoPlayer;
  video.SetOnLoopPointReachedSubscription(true);
  video.Play(data.GetPlantVideoClipAsset(_plantId, plant.Level, type));
  if (!video.Player().IsPrepared()) {
    // Assigning anew drops the wait for an earlier clip, and the listener ends itself after one
    // report, so the picture is switched on once for the latest request.
    preparedListening_.Unsubscribe();
    preparedListening_ = video.Player().OnPrepareCompleted().Subscribe([this](engine::VideoPlayer&) {
      preparedListening_.Unsubscribe();
      parts_.customVideoPlayer->SetRenderImageEnable(true);
    });
  }
}

// The late half of FullRebuild's not-loaded branch. On failure it returns before the panels'
// visibility is restored, so they stay hidden behind the connection notice; on success the video
// starts and the panels hidden there come back.
void PlantView::OnAllAssetsLoaded(bool success) {
  SetActive(parts_.loadingView, false);
  if (!success) {
    NoConnectionPopup::Show(kAssetsNotLoadedMessage);
    SetActive(parts_.connectionRequiredView, true);
    return;
  }
  StartVideo();
  parts_.plantInteractStartView->SetVisibility(true);
  parts_.plantInteractWaitingView->SetVisibility(true);
  parts_.plantInteractRewardView->SetVisibility(true);
  parts_.plantUpgradeView->SetVisibility(true);
}

void PlantView::RefreshLayout() {
  for (engine::RectTransform* rect :
       {parts_.plantInteractStartRect, parts_.plantInteractWaitingRect, parts_.plantInteractRewardRect,
        parts_.plantProgressSliderRect, parts_.plantUpgradeRect}) {
    ReanchorRect(rect);
  }
}

// The layout is looked up by the rect's object name together with the plant's interaction type and
// level, so renaming one of these objects in the screen's layout also needs a matching
// configuration entry.
void PlantView::ReanchorRect(engine::RectTransform* rect) {
  if (rect == nullptr) {
    return;
  }
  const Plant& plant = PlantsDataManager::Instance().GetPlant(_plantId);
  try {
    const PlantLayoutConfig& layout = PlantsConfigManager::Instance()->GetPlantLayoutConfig(
        rect->gameObject().Name(), plant.InteractType, plant.Level);
    rect->SetAnchors({layout.AnchorsMin().x, layout.AnchorsMin().y},
                     {layout.AnchorsMax().x, layout.AnchorsMax().y});
  } catch (const std::exception&) {
    Debugging::Console::LogError("PlantView: no layout for " + rect->gameObject().Name() + " at level " +
                                 std::to_string(plant.Level) + "; its anchors stay");
  }
}

// Changes only the look, that is the tint and the lock image; it does not disable the button.
void PlantView::RefreshCollectionButton() {
  const bool open = PlantsDataManager::PlantsIsEnoughForUnlockCollectionPopup();
  parts_.collectionButton->SetColor(open ? _collectionButtonColor : _collectionButtonLockedColor);
  SetActive(parts_.collectionLockedImage, !open);
}

// Called with the current bag on a rebuild and with the event's bag when one changes or is opened.
// The shiny sprite is chosen once all the plants of that bag are unlocked.
void PlantView::RefreshBagWidget(const std::string& bagId) {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const PlantBagConfig& bag = config.GetPlantBagConfig(bagId);
  const PlantBagConfig& tutorialBag = config.GetPlantBagConfig(config.GetPlantTutorialBagId());
  const bool shiny = data.IsPlantBagPlantsUnlockedAll(bagId);
  const engine::Sprite* sprite = shiny ? bag.ShinyWidgetSprite() : bag.WidgetSprite();
  parts_.plantBagImage->SetSprite(sprite != nullptr ? sprite->Name() : std::string());
  const bool bought = data.IsTutorialPlantBagBought();
  // The timer and the price share the widget and exactly one is active: the price before the
  // tutorial bag is bought, the timer afterwards.
  SetActive(&parts_.plantBagTimerText->gameObject(), bought);
  SetActive(&parts_.plantBagPriceText->gameObject(), !bought);
  // Before that purchase the price comes from the tutorial bag's configuration, whatever bagId was
  // passed, while the sprite still follows bagId.
  const int price = bought ? (shiny ? bag.ShinyPrice() : bag.Price()) : tutorialBag.Price();
  parts_.plantBagPriceText->SetText(std::to_string(price) + "  <sprite name=oxygen>");
}

void PlantView::RefreshDailyBoosterWidget() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantDailyBoosterSelectData& select = data.GetPlantDailyBoosterSelectData();
  SetActive(parts_.dailyBoosterActiveContent, select.IsStarted);
  SetActive(parts_.dailyBoosterInactiveContent, !select.IsStarted);
  // Returns before the lookup, because select.Id is only used to find a booster while one is
  // started.
  if (!select.IsStarted) {
    return;
  }
  const PlantDailyBoosterConfig& booster =
      PlantsConfigManager::Instance()->GetPlantDailyBoosterConfig(select.Id);
  parts_.dailyBoosterImage->SetSprite(booster.SpriteMenu() != nullptr ? booster.SpriteMenu()->Name()
                                                                      : std::string());
  parts_.dailyBoosterCurrencyText->SetText("+" + std::to_string(booster.BonusOxygen()));
}

// Reinitialises the waiting and reward panels as well as the widget. Only panels already showing
// are touched, since Init is called here with the same arguments that show them and would bring up
// a hidden one.
void PlantView::RefreshBooster() {
  RefreshDailyBoosterWidget();
  PlantsDataManager& data = PlantsDataManager::Instance();
  for (PlantInteractWaitingView* waiting :
       {parts_.plantInteractWaitingView, parts_.plantInteractWaitingModifyView}) {
    if (waiting->IsShown()) {
      waiting->Init(_plantId, true, data.IsTutorialPlantInteractBought(), false);
    }
  }
  for (PlantInteractRewardView* reward :
       {parts_.plantInteractRewardView, parts_.plantInteractRewardModifyView}) {
    if (reward->IsShown()) {
      reward->Init(_plantId, true, true);
    }
  }
}

// Two objects are switched by different rules. The outer rect also hides when offerId is the last
// purchased offer, while the card itself depends only on whether every offer is unlocked. So right
// after buying offer "a", a refresh with "a" hides the rect but keeps the card active and filled.
void PlantView::RefreshOfferCard(const std::string& offerId) {
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  engine::GameObject& card = parts_.plantCardOfferView->gameObject();
  if (!offers.IsInitialized()) {
    SetActive(parts_.plantCardOfferRect, false);
    card.SetActive(false);
    return;
  }
  const bool unlockedAll = offers.IsPlantOffersUnlockedAll();
  SetActive(parts_.plantCardOfferRect, !offers.GetPlantOffersAll().empty() && !unlockedAll &&
                                           offerId != offers.GetPlantOfferLastPurchaseSelectData().Id);
  card.SetActive(!unlockedAll);
  // An empty id means there is no offer to fill in, so the card keeps its earlier content.
  if (!unlockedAll && !offerId.empty()) {
    parts_.plantCardOfferView->Init(offerId);
  }
}

// Removes the old widgets before building new ones, so a repeated Init does not pile them up. If
// the assets are not loaded yet, building waits for the one-time report.
void PlantView::RefreshBattlePassWidgets() {
  for (const auto& widget : _battlePassWidgetViews) {
    // A handle may already be empty if its widget was destroyed elsewhere.
    if (widget) {
      engine::Destroy(*widget);
    }
  }
  _battlePassWidgetViews.clear();
  PlantViewNeighbours& neighbours = PlantViewNeighbours::Current();
  if (neighbours.IsBattlePassAssetsLoadedAll()) {
    CreateBattlePassWidgets();
    return;
  }
  // Numbers each wait so that only the newest one builds. If two refreshes happen during loading,
  // callbacks 1 and 2 are both pending; the first finds the counter at 2 and does nothing, the
  // second builds. The handle covers a view destroyed in the meantime.
  const std::uint64_t generation = ++battlePassGeneration_;
  engine::Handle<PlantView> self(this);
  neighbours.OnBattlePassAssetsLoadedOnce([self, generation](bool success) {
    if (success && self && self->battlePassGeneration_ == generation) {
      self->CreateBattlePassWidgets();
    }
  });
}

void PlantView::CreateBattlePassWidgets() {
  PlantViewNeighbours& neighbours = PlantViewNeighbours::Current();
  for (const std::string& id : neighbours.GetBattlePassesActiveAll()) {
    _battlePassWidgetViews.emplace_back(neighbours.CreateBattlePassWidget(*parts_.leftContent, id));
  }
}

// Each timer is fed only while its own widget is active, which avoids asking the managers for
// values nobody sees. Both waiting variants are tested, as the shown one depends on the level.
void PlantView::Update() {
  if (!_isInitialized) {
    return;
  }
  PlantsDataManager& data = PlantsDataManager::Instance();
  for (PlantInteractWaitingView* waiting :
       {parts_.plantInteractWaitingView, parts_.plantInteractWaitingModifyView}) {
    if (waiting->IsShown()) {
      waiting->InitTimerUI(_plantId);
    }
  }
  if (parts_.plantInteractWaitingWidgetView->gameObject().ActiveSelf()) {
    parts_.plantInteractWaitingWidgetView->InitTimerUI(_plantId);
  }
  if (parts_.dailyBoosterActiveContent->ActiveSelf()) {
    parts_.dailyBoosterTimerText->UpdateTimer(
        static_cast<std::int32_t>(data.GetSecondsLeftBeforePlantDailyBoosterComplete()));
  }
  if (parts_.plantBagTimerText->gameObject().ActiveSelf()) {
    parts_.plantBagTimerText->UpdateTimer(
        static_cast<std::int32_t>(data.GetSecondsLeftBeforePlantBagChanges()));
  }
  if (parts_.plantCardOfferView->gameObject().ActiveSelf()) {
    parts_.plantCardOfferView->SetTimer(
        static_cast<int>(PlantsOfferManager::Instance().GetSecondsLeftBeforePlantOfferChanges()));
  }
}

// Adds without checking for existing listeners, so Unsubscribe must run before it, as Init does.
// Each callback captures this view and is dropped again in OnDestroy.
void PlantView::Subscribe() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  auto& s = subscriptions_;
  s.push_back(data.OnPlantChanged().Subscribe([this](const std::string&) {
    FullRebuild();
    PlantsSoundManager::Instance().StopSound(false);
  }));
  s.push_back(data.OnPlantUnlocked().Subscribe([this](const std::string&) { RefreshCollectionButton(); }));
  s.push_back(data.OnPlantLevelChanged().Subscribe([this](const PlantLevelArgs&) { RefreshLayout(); }));
  s.push_back(
      data.OnPlantBagChanged().Subscribe([this](const std::string& bagId) { RefreshBagWidget(bagId); }));
  s.push_back(
      data.OnPlantBagOpened().Subscribe([this](const std::string& bagId) { RefreshBagWidget(bagId); }));
  s.push_back(data.OnPlantInteractCompleted().Subscribe([this] { OnInteractCompleted(); }));
  s.push_back(data.OnPlantDailyBoosterChanged().Subscribe([this](const std::string&) { RefreshBooster(); }));
  s.push_back(data.OnPlantDailyBoosterCompleted().Subscribe([this] { RefreshBooster(); }));
  s.push_back(data.OnPlantDailyBoostersResets().Subscribe([this] { RefreshBooster(); }));
  s.push_back(
      data.OnAssetsLoading().Subscribe([this](bool loading) { SetActive(parts_.loadingView, loading); }));
  s.push_back(offers.OnPlantOfferChanged().Subscribe(
      [this](const std::string& offerId) { RefreshOfferCard(offerId); }));
  s.push_back(offers.OnPlantOffersVisibilityChanged().Subscribe(
      [this](bool visible) { SetActive(parts_.plantCardOfferRect, visible); }));
  offerPurchasedListening_ = offers.OnPlantOfferPurchased().Subscribe(
      [this](const std::string& offerId) { OnPlantOfferPurchased(offerId); });
  s.push_back(parts_.plantInteractStartView->OnStartButtonClicked().Subscribe([this] { StartInteract(); }));
  // Both variants are wired up front, so a level change that swaps them needs no new subscription.
  for (PlantInteractWaitingView* waiting :
       {parts_.plantInteractWaitingView, parts_.plantInteractWaitingModifyView}) {
    s.push_back(waiting->OnCompleteButtonClicked().Subscribe([this] { SkipWaiting(); }));
    s.push_back(waiting->OnCloseButtonClicked().Subscribe([this] { CollapseWaiting(); }));
  }
  s.push_back(
      parts_.plantInteractWaitingWidgetView->OnSelectButtonClicked().Subscribe([this] { ExpandWaiting(); }));
  for (PlantInteractRewardView* reward :
       {parts_.plantInteractRewardView, parts_.plantInteractRewardModifyView}) {
    s.push_back(reward->OnSelectButtonClicked().Subscribe([this] { TakeReward(); }));
  }
  s.push_back(
      parts_.plantProgressSliderView->OnAnimationCompleted().Subscribe([this] { OnSliderFinished(); }));
  s.push_back(parts_.plantUpgradeView->OnUpgradeClicked().Subscribe([this] { UpgradePlant(); }));
  s.push_back(engine::PopupManager::OnPopupAction().Subscribe([this] { WatchLastShownPopup(); }));
  s.push_back(PlantCollectionPopup::OnPopupHided().Subscribe([this] { parts_.canvasGroupFade->Fade(true); }));
}

// Leaves assetsLoadedListening_ and preparedListening_ alone on purpose of order: Init calls this
// after FullRebuild, which may just have set them, and dropping them here would lose the report
// that starts the video or shows its picture.
void PlantView::Unsubscribe() {
  subscriptions_.clear();
  offerPurchasedListening_.Unsubscribe();
  watchedPopupListening_.Unsubscribe();
  changePopupHidedListening_.Unsubscribe();
}

// Applies the same level test as FullRebuild, so the flow acts on the variant that is on screen.
// RewardViewFor must keep to this test too.
PlantInteractWaitingView& PlantView::WaitingViewFor(int level) const {
  return PlantsDataManager::Instance().IsPlantInteractViewModify(level)
             ? *parts_.plantInteractWaitingModifyView
             : *parts_.plantInteractWaitingView;
}

PlantInteractRewardView& PlantView::RewardViewFor(int level) const {
  return PlantsDataManager::Instance().IsPlantInteractViewModify(level)
             ? *parts_.plantInteractRewardModifyView
             : *parts_.plantInteractRewardView;
}

}  // namespace plant
