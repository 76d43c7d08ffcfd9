// Every seam of the program filled in one place, with the subsystems built so far.
#include "app/Seams.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Ads/AdsManager.h"
#include "Ads/CustomAdsManager.h"
#include "Analytics/AnalyticsEvents.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/BattlePassAnalyticsReader.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "BattlePass/BattlePassAnalyticsSource.h"
#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassWidgetView.h"
#include "BeeMeta/BeeButton.h"
#include "BeeMeta/BeeMeta.h"
#include "BeeMeta/BeeMetaIntermediate.h"
#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/RaceDialog.h"
#include "BeeMeta/StartDialog.h"
#include "Crossword/GameDialogWordsNeighbours.h"
#include "DailyMeta/CalendarLevelInfoView.h"
#include "DailyMeta/CalendarProgressBarUpdater.h"
#include "DailyMeta/DailyBundleView.h"
#include "DailyMeta/GiftButton.h"
#include "DailyMeta/ShopDailyBundle.h"
#include "FileParser/WordsParser.h"
#include "PiggyBank/PiggyBankButton.h"
#include "PiggyBank/PiggyBankPopup.h"
#include "TournamentMeta/FinishTournamentPopup.h"
#include "TournamentMeta/TournamentButton.h"
#include "TournamentMeta/TournamentInfoPopup.h"
#include "TournamentMeta/TournamentLeaderboard.h"
#include "TournamentMeta/TournamentMetaIntermediate.h"
#include "TournamentMeta/TournamentMetaMain.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "app/AdsWiring.h"
#include "core/Console.h"
#include "core/CoreAnalytics.h"
#include "core/QV/DataManager.h"
#include "core/QV/SDKDebugPages.h"
#include "core/RCManagerDependents.h"
#include "core/Socials/SocialManagerSources.h"
#include "debug/DebugPanelAccessController.h"
#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/PopupDatabase.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "game/CalendarNeighbours.h"
#include "game/DailyGameView.h"
#include "game/EndGameNeighbours.h"
#include "game/FirstTutorial.h"
#include "game/GameDialog.h"
#include "game/GameScreenNeighbours.h"
#include "plant/PlantOxygenPopup.h"
#include "plant/PlantView.h"
#include "plant/PlantViewNeighbours.h"
#include "services/AppsFlyer.h"
#include "services/MaxSdk.h"
#include "services/Store.h"
#include "shell/AdBanner.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/AudioMixerHelper.h"
#include "shell/Dialogs/GDPRDialog.h"
#include "shell/Dialogs/SettingsDialogNeighbours.h"
#include "shell/Dialogs/ShopDialogNeighbours.h"
#include "shell/MainDialog.h"
#include "shell/MainMenuFeatures.h"
#include "shell/MainMenuNeighbours.h"
#include "shell/PlayerDataSources.h"
#include "shell/Purchases.h"
#include "shell/RewardedVideo.h"
#include "shell/ShellAnalyticsSources.h"
#include "shell/pack/PacksDataManager.h"

namespace app {
namespace {

// The service core's reports, sent through the analytics sink.
class CoreAnalyticsSink final : public CoreAnalytics {
 public:
  void RateHit(std::string_view location) override { AndroidIosFirebaseAnalyticsManager::RateHit(location); }
  void LogShare(std::string_view contentType, std::string_view itemId) override {
    AndroidIosFirebaseAnalyticsManager::LogShare(contentType, itemId);
  }
  void LogSharePack(std::string_view packId) override {
    AndroidIosFirebaseAnalyticsManager::LogSharePack(packId);
  }
  void LogUserRatedApp(std::string_view place) override {
    AndroidIosFirebaseAnalyticsManager::LogUserRatedApp(place);
  }
  void SendEvent(std::string_view eventName, std::string_view parameterName, int value) override {
    AndroidIosFirebaseAnalyticsManager::SendEvent(eventName, parameterName, value);
  }
  // Sends the duration in each case and adds error_msg only when an error is present: a ping
  // without an error carries one parameter, one with an error carries two.
  void LogPing(double millis, const std::optional<std::string>& error) override {
    AnalyticParameters parameters{{"millis", millis}};
    if (error) {
      parameters.Set("error_msg", *error);
    }
    AndroidIosFirebaseAnalyticsManager::SendEvent("ping", parameters);
  }
  void SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                          const std::vector<std::string>& pixelColors) override {
    // This report goes through AnalyticsEvents, while the others in this class call the analytics
    // manager directly.
    AnalyticsEvents::SendScreenshotPixelColorsAnalytics(placement, pixelColors);
  }
};

// Remote configuration's reports and the advertising start, through the analytics sink.
class RemoteConfigurationCalls final : public RCManagerDependents {
 public:
  void UpdateFilters() override { AndroidIosFirebaseAnalyticsManager::UpdateFilters(); }
  void SendEvent(std::string_view event, std::string_view parameter, int value) override {
    AndroidIosFirebaseAnalyticsManager::SendEvent(event, parameter, value);
  }
  void LogAbSegmentEvent(std::string_view segment) override {
    AndroidIosFirebaseAnalyticsManager::LogAbSegmentEvent(segment);
  }
  void LogUndedAB(std::string_view key, std::string_view value, std::string_view cachedString,
                  float cachedFloat, int cachedInt) override {
    AndroidIosFirebaseAnalyticsManager::LogUndedAB(key, value, cachedString, cachedFloat, cachedInt);
  }
  // Consent and the user id are read at the moment of this call and passed on as values, so what
  // advertising starts with is what the player data holds right then.
  void InitDependentManagers() override {
    AdsManager::InitWhenReady(QV::DataManager::HasGDPRConsent(), QV::DataManager::UserID());
    CustomAdsManager::Init();
  }
};

// Overrides the two calls that lead to the game dialog and the ads; the rest of the menu's
// requests fall to the inert base.
class MenuNeighbours final : public InertMainMenuNeighbours {
 public:
  void ShowRegularGame(std::string_view packId) override {
    // Makes a string of its own from the view, so the id does not lean on the caller's buffer.
    GameDialog::Show(GameState::Regular, std::string(packId), true);
  }
  void HideBanner() override { AdsCalls::HideBanner(); }
};

// A holder stretched over a mode button's face for an event button's countdown and place; it takes no taps,
// so the face's own button keeps them.
engine::GameObject& BadgeHolder(engine::GameObject& face, std::string name) {
  engine::RectTransform& holder = engine::Widgets::CreateElement(face, std::move(name));
  // Stretching ties the holder to the face's size, so the badge needs no measurements of its own.
  holder.Stretch();
  return holder.gameObject();
}

// The first-start tutorial and the daily card live with the game screen, the plant view with the plant
// collection; the bee race and the tournament answer from their engines and show their own popups; the piggy
// bank, the gift and the shop's stickers are the meta features'; the rest of the menu's features keep their
// stand-ins, which log each show.
class MenuFeatures final : public InertMainMenuFeatures {
 public:
  // The view's presence is what decides here. The plant methods below look the instance up at each
  // call, so they follow a scene that is built again, and without a view they answer false or do
  // nothing.
  bool HasPlantView() override { return plant::PlantView::Instance() != nullptr; }
  void InitPlantView() override {
    if (plant::PlantView* view = plant::PlantView::Instance()) {
      view->Init();
    }
  }
  // The view reports through a reference argument, so the flag starts as false and keeps that
  // value when there is no view to ask.
  bool ShowPlantTutorialsIfNeeded() override {
    bool shown = false;
    if (plant::PlantView* view = plant::PlantView::Instance()) {
      view->ShowTutorialsIfNeeded(shown);
    }
    return shown;
  }
  bool IsChangePlantPopupAfterPurchaseNeedToShow() override {
    plant::PlantView* view = plant::PlantView::Instance();
    // The null test must stay on the left: it stops the view from being asked when there is none.
    return view != nullptr && view->IsChangePlantPopupAfterPurchaseNeedToShow();
  }
  void ShowChangePlantPopupAfterPurchaseIfNeed() override {
    if (plant::PlantView* view = plant::PlantView::Instance()) {
      view->ShowChangePlantPopupAfterPurchaseIfNeed();
    }
  }
  bool ShowPlantOfferPopupAutoIfNeed() override {
    plant::PlantView* view = plant::PlantView::Instance();
    return view != nullptr && view->ShowPlantOfferPopupAutoIfNeed();
  }

  bool NeedShowFirstTutorialOnFirstStart() override { return FirstTutorial::NeedShowOnFirstStart(); }
  bool FirstTutorialWasShown() override { return FirstTutorial::WasShown(); }
  void ShowCalendar() override { CalendarDialog::Show(); }
  // The card is searched for at each request; when none is found the request is dropped and not
  // remembered.
  void RequestDailyGameViewUpdate() override {
    if (auto* card = engine::FindObjectOfType<DailyGameView>(true)) {
      card->RequestUpdate();
    }
  }

  // Lays a badge holder over each mode button's face. The bee button is then kept up to date
  // through the menu's focus signal, while the tournament button is handed to a TournamentMetaMain
  // placed on its face. Both holders are switched off before their buttons are made, and this
  // method does not switch them on again.
  void BuildEventButtons(engine::GameObject& beeFace, engine::GameObject& tournamentFace) override {
    engine::GameObject& beeHolder = BadgeHolder(beeFace, "Bee button");
    beeHolder.SetActive(false);
    // Null stands where the end-of-level screen passes the object's own Button: this holder takes
    // no taps, so there is no button to give.
    BeeButton& bee = BeeButton::Create(beeHolder, nullptr);
    // The menu's bee button follows the race each time the menu comes back to the front.
    MainDialog::OnDialogFocusChanged().Subscribe(bee, [&bee](bool focus) {
      // Losing the focus changes nothing, and on gaining it the race check comes before the
      // refresh. The lambda holds a plain reference, so it may run only while the button exists;
      // the button is also passed to Subscribe as the listener.
      if (focus && BeeMetaManager::CheckRacePossibility()) {
        bee.InitBeeButton();
      }
    });
    // Remembered for InitBeeButton. Building the buttons again points the handle at the newer one.
    beeButton_ = &bee;
    engine::GameObject& tournamentHolder = BadgeHolder(tournamentFace, "Tournament button");
    tournamentHolder.SetActive(false);
    TournamentButton& tournament = TournamentButton::Create(tournamentHolder, nullptr);
    // PlantScreenEvents::TournamentButtonCenter later finds this component and walks the buttons
    // given here, so a button left out of the list would be unknown to the plant screen.
    tournamentFace.AddComponent<TournamentMetaMain>().Setup({&tournament});
  }

  bool CheckRacePossibility() override { return BeeMetaManager::CheckRacePossibility(); }
  bool IsRaceFinished() override { return BeeMetaManager::IsFinished(); }
  bool IsFinishDialogShowed() override { return BeeMetaManager::IsFinishDialogShowed(); }
  int LastOfferShowedGlobalLevel() override { return BeeMetaManager::LastOfferShowedGlobalLevel(); }
  bool IsRaceStarted() override { return BeeMetaManager::MetaStarted(); }
  // With no button in the handle, as before BuildEventButtons has run, the call does nothing.
  void InitBeeButton() override {
    if (BeeButton* bee = beeButton_.Get()) {
      bee->InitBeeButton();
    }
  }
  void ShowRaceDialog() override { RaceDialog::Show(); }
  void ShowStartDialog(bool automatic) override { StartDialog::Show(automatic); }

  bool IsTournamentLocked() override { return TournamentMetaManager::IsTournamentLocked(); }
  bool HasTournamentResultToReward() override { return TournamentMetaManager::HasTournamentResultToReward(); }
  // Shows the first cached result. The check guards front(), which must not be called on an empty
  // list, and so relies on a result to reward meaning that the cached list has at least one entry.
  void ShowFinishTournamentPopup() override {
    if (TournamentMetaManager::HasTournamentResultToReward()) {
      FinishTournamentPopup::Show(TournamentMetaManager::CachedTournamentResults().front());
    }
  }
  bool CheckTournamentPossibility() override { return TournamentMetaManager::CheckTournamentPossibility(); }
  bool IsCurrentTournamentInfoShowed() override {
    return TournamentMetaManager::IsCurrentTournamentInfoShowed();
  }
  void SetCurrentTournamentInfoShowed(bool showed) override {
    TournamentMetaManager::SetIsCurrentTournamentInfoShowed(showed);
  }
  bool IsTournamentStarted() override { return TournamentMetaManager::MetaStarted(); }
  void ShowTournamentInfoPopup(bool automatic) override { TournamentInfoPopup::Show(automatic); }
  void ShowTournamentLeaderboard() override { TournamentLeaderboard::Show(); }

  void ShowPiggyBankPopup(bool automatic) override { PiggyBankPopup::Show(automatic); }
  void BuildPiggyBankButton(engine::GameObject& slot) override { PiggyBankButton::Build(slot); }
  void BuildGiftButton(engine::GameObject& slot) override { GiftButton::Build(slot); }
  void BuildDailyBundleView(engine::GameObject& shopButton) override { DailyBundleView::Build(shopButton); }

 private:
  // Set by BuildEventButtons and read by InitBeeButton. This object is installed for the program
  // and can outlast the scene that holds the button, so the pointer is fetched from the handle and
  // tested at each use.
  engine::Handle<BeeButton> beeButton_;
};

// The shop's daily strip is the daily meta feature's.
class ShopCalls final : public ShopDialogNeighbours {
 public:
  void CreateDailyBundle(engine::GameObject& strip) override { ShopDailyBundle::Build(strip); }
};

// Purchases go to the store stand-in, which asks the player to confirm.
class StorePurchases final : public Purchases {
 public:
  // Passes the store's answer on in the shell's own terms. The callback is moved into the lambda
  // because the player may answer after this method has returned, and it must hold a function,
  // since calling an empty one throws.
  void Buy(std::string_view productId, std::function<void(Result)> done) override {
    services::Store::Purchase(productId, [done = std::move(done)](services::PurchaseResult result) {
      switch (result) {
        case services::PurchaseResult::Purchased:
          done(Result::Purchased);
          return;
        case services::PurchaseResult::Canceled:
          done(Result::Canceled);
          return;
        case services::PurchaseResult::Failed:
          // Leaves the switch for the call below it, which also catches a value outside the three
          // cases, so done hears a result whichever way the purchase ends.
          break;
      }
      done(Result::Failed);
    });
  }
};

// Joins the game screen to the menu, the ads, the battle passes and the oxygen popup. The circle
// screen borrows the tournament check and the battle-pass step from the object installed here, so
// a change to either of them reaches both screens.
class GameNeighbours final : public InertGameScreenNeighbours {
 public:
  void ShowMainMenu() override { MainDialog::Show(false); }
  bool TournamentRunning() override { return TournamentMetaManager::CheckTournamentPossibility(); }
  // Raises the badge count once and then tries a level for each active pass: with three active
  // passes that is one increment and three attempts. The badges come first, so the attempts run
  // after the new count is in. When battle passes are not possible, nothing is counted.
  void AdvanceBattlePass() override {
    if (!BattlePassManager::BattlePassPossibility()) {
      return;
    }
    BattlePassManager& passes = BattlePassManager::Instance();
    passes.IncrementBattlePassBadges();
    for (BattlePass* pass : passes.GetBattlePassesActiveAll()) {
      passes.TryIncrementBattlePassLevel(pass->Id());
    }
  }
  void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst& analyst) override {
    plant::PlantOxygenPopup::Show(packId, analyst);
  }
  // A level milestone is the attribution client's in-app event, with no values.
  void SendAttributionEvent(std::string_view name) override { services::AppsFlyer::SendEvent(name); }
  void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) override {
    AdsCalls::ShowBannerIfLoadedAndNotRemoved(placement, delay);
  }
  void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) override {
    AdsCalls::ShowRewardOfferDelayed(delay, duration, minIntervalFromClick, coins);
  }
  void ResetAndHideRewardOffer() override { AdsCalls::ResetAndHideRewardOffer(); }
};

// The circle screen shares the game screen's tournament check, battle passes, banner, offer, main menu and
// oxygen popup; its end-of-level and calendar screens keep their stand-ins, which lead to the next circle
// level, and the oxygen popup closes into that end-of-level road.
class CrosswordNeighbours final : public InertGameDialogWordsNeighbours {
 public:
  // Asks whichever game-screen object is installed at the time of the call, so the order in which
  // FillSeams installs the two does not matter.
  bool TournamentPossible() override { return GameScreenNeighbours::Current().TournamentRunning(); }
  void AdvanceBattlePass() override { GameScreenNeighbours::Current().AdvanceBattlePass(); }
  void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) override {
    AdsCalls::ShowBannerIfLoadedAndNotRemoved(placement, delay);
  }
  void HideBanner() override { AdsCalls::HideBanner(); }
  void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) override {
    AdsCalls::ShowRewardOfferDelayed(delay, duration, minIntervalFromClick, coins);
  }
  void ShowMainMenu() override { MainDialog::Show(false); }
  // Unlike the game screen's version, this hands the popup a third argument, a continuation,
  // because a circle level ends in a different dialog.
  void ShowPlantOxygenPopup(std::string_view packId, PlayedLevelAnalyst& analyst) override {
    plant::PlantOxygenPopup::Show(
        packId, analyst, [](std::string_view pack, int wordsCount, std::function<void()> shown) {
          // The neighbours are looked up when the popup calls back and not when it is shown, so
          // the object installed at that later moment gets the call. The shown callback is moved
          // along, as this lambda has no further use for it.
          GameDialogWordsNeighbours::Current().ShowEndGameDialog(pack, wordsCount, std::move(shown));
        });
  }
};

// The month bar and the day banner come from the month's meta feature and the banner from the ads.
class CalendarCalls final : public InertCalendarNeighbours {
 public:
  // Must come before the other progress-bar calls, which work on the bar_ stored here; until then
  // it is merely default-made. Building again replaces the earlier bar.
  void BuildProgressBar(engine::GameObject& slot) override { bar_ = CalendarProgressBarUpdater::Build(slot); }
  void InitProgressBarPoints() override { bar_.InitProgressBarPoints(); }
  void InitProgressBar(lang::DateTime monthDate) override { bar_.InitProgressBar(monthDate); }
  void ResetProgressBar() override { bar_.ResetProgressBar(); }
  void UpdateProgressBar(int collectedCandiesThisMonth, lang::DateTime monthDate) override {
    bar_.UpdateProgressBar(collectedCandiesThisMonth, monthDate);
  }
  // Fills banner_, which UpdateLevelBannerView then works on, so this call has to come first. The
  // callback that starts the chosen day's level is handed over to the view.
  void BuildLevelBanner(engine::GameObject& slot, std::function<void()> startSelectedDateLevel) override {
    banner_ = CalendarLevelInfoView::Build(slot, std::move(startSelectedDateLevel));
  }
  void UpdateLevelBannerView(const DateObjectController& selectedLevelDate,
                             const MonthParameters& monthParameters) override {
    banner_.UpdateLevelBannerView(selectedLevelDate, monthParameters);
  }
  // The calendar does not read whether the banner was permitted.
  void ShowBannerIfPermitted(std::string_view placement, float delay) override {
    // Goes to the manager itself, where the other screens' banner requests go through AdsCalls.
    // Without a manager the request is dropped and not repeated later.
    if (AdsManager* manager = AdsManager::Instance()) {
      manager->ShowBannerIfPermitted(placement, delay);
    }
  }

 private:
  // This and banner_ are held by value and assigned by the two Build methods, so one installed
  // object serves one calendar at a time, the one built last.
  CalendarProgressBarUpdater bar_;
  CalendarLevelInfoView banner_;
};

// The interstitial and the promotion banner come from the ads, the battle-pass queries from its manager and
// the widget from its screens, and the bee race's button and road and the tournament's button from their
// events.
class EndGameCalls final : public InertEndGameNeighbours {
 public:
  void ShowInterstitialAdIfNeeded(std::string_view placement) override {
    AdsCalls::ShowInterstitialAdIfNeeded(placement);
  }
  void SetCustomBannerActive(bool active) override { AdsCalls::SetEndGameCustomBannerActive(active); }
  bool BattlePassPossibility() override { return BattlePassManager::BattlePassPossibility(); }
  // Hands out ids instead of the passes themselves, in the manager's order. The ids fit
  // IsBattlePassAssetLoaded and InitBattlePassWidget, which take the same kind of key; with no
  // active pass the list is empty.
  std::vector<std::string> GetBattlePassesActiveAll() override {
    std::vector<std::string> ids;
    for (const BattlePass* pass : BattlePassManager::Instance().GetBattlePassesActiveAll()) {
      ids.push_back(pass->Id());
    }
    return ids;
  }
  bool IsBattlePassAssetLoaded(std::string_view id) override {
    return BattlePassManager::Instance().IsBattlePassAssetLoaded(id);
  }
  void InitBattlePassWidget(engine::GameObject& widget, std::string_view id) override {
    BattlePassWidgetView::Of(widget).Init(id);
  }
  // Makes the race's three parts: the button on the given object, the road on the screen, and a
  // new element whose component joins them. Setup comes after both Create calls because it takes
  // their results.
  void BuildBeeRace(engine::GameObject& button, engine::GameObject& screen) override {
    BeeButton& bee = BeeButton::Create(button, button.GetComponent<engine::Button>());
    BeeMeta& road = BeeMeta::Create(screen);
    BeeMetaIntermediate& race = engine::Widgets::CreateElement(screen, "Bee race widget")
                                    .gameObject()
                                    .AddComponent<BeeMetaIntermediate>();
    race.Setup(bee, road);
    // Keeps the joining component, so that EndBeeRace can reach it after this method has returned.
    race_ = &race;
  }
  // Tells the race that the level's end screen is done with it. If no race was built, the handle
  // is empty and the call passes quietly.
  void EndBeeRace() override {
    if (BeeMetaIntermediate* race = race_.Get()) {
      race->EndGame();
    }
  }
  // The joining widget is placed beside the button, under the same parent, and not inside it. The
  // parent is dereferenced without a test, so the button must already sit in the screen's tree
  // when this is called.
  void BuildTournamentWidget(engine::GameObject& button) override {
    TournamentButton& tournament = TournamentButton::Create(button, button.GetComponent<engine::Button>());
    TournamentMetaIntermediate::Create(
        engine::Widgets::CreateElement(*button.Parent(), "Tournament widget").gameObject(), tournament);
  }

 private:
  // Set by BuildBeeRace and read by EndBeeRace; a second build makes it point to the newer race.
  engine::Handle<BeeMetaIntermediate> race_;
};

// Mediation's configuration comes from the client once it has started; the promotion banners' show counts
// from their manager.
class ProgramAnalyticsSources final : public ShellAnalyticsSources {
 public:
  const services::MaxSdkConfiguration* MediationConfiguration() override {
    return services::MaxSdk::GetSdkConfiguration();
  }
  int BannerShowedTimes(std::string_view placement, std::string_view banner) override {
    const CustomAdsManager* manager = CustomAdsManager::Instance();
    // Without a manager there is no count to read, so the answer is 0, the same as for a banner
    // with no shows.
    return manager != nullptr ? manager->GetBannerShowedTimes(placement, banner) : 0;
  }
};

// The plant screen reads the race, the tournament and the battle passes from their engines and shows the
// passes' widgets; the tournament button is the menu's.
class PlantScreenEvents final : public plant::InertPlantViewNeighbours {
 public:
  bool CheckRacePossibility() override { return BeeMetaManager::CheckRacePossibility(); }
  bool CheckTournamentPossibility() override { return TournamentMetaManager::CheckTournamentPossibility(); }
  bool TournamentMetaStarted() override { return TournamentMetaManager::MetaStarted(); }
  // Gives the position of the first tournament button that is showing, taken from the
  // TournamentMetaMain that BuildEventButtons set up. The answer is empty when there is no such
  // component or none of its buttons is active, so callers must be ready for no position.
  std::optional<engine::Vector2> TournamentButtonCenter() override {
    if (const auto* widget = engine::FindObjectOfType<TournamentMetaMain>()) {
      for (const engine::Handle<TournamentButton>& button : widget->Buttons()) {
        // The handle is tested before it is followed, and the test that comes after looks at the
        // whole chain of parents: a button that is switched on inside a hidden face does not
        // count.
        if (button && button->gameObject().ActiveInHierarchy()) {
          return engine::RectTransform::Of(button->gameObject()).Position();
        }
      }
    }
    return std::nullopt;
  }
  bool IsBattlePassAssetsLoadedAll() override {
    return BattlePassManager::Instance().IsBattlePassAssetsLoadedAll();
  }
  // Builds the same list as the end-of-level screen's method of this name; the ids fit
  // CreateBattlePassWidget.
  std::vector<std::string> GetBattlePassesActiveAll() override {
    std::vector<std::string> ids;
    for (const BattlePass* pass : BattlePassManager::Instance().GetBattlePassesActiveAll()) {
      ids.push_back(pass->Id());
    }
    return ids;
  }
  // Calls onLoaded for one signal and then stops listening. It does not check whether the assets
  // are loaded already; IsBattlePassAssetsLoadedAll answers that. The flag passed on is the
  // signal's own success value, so the callback must deal with false too.
  void OnBattlePassAssetsLoadedOnce(std::function<void(bool)> onLoaded) override {
    // The handler has to end a subscription that exists only once Subscribe has returned. An empty
    // one is therefore made first, captured by shared pointer and filled by the assignment; the
    // captured copy also keeps it alive after this method ends.
    auto listening = std::make_shared<engine::Subscription>();
    *listening = BattlePassManager::Instance().OnAllAssetsLoaded().Subscribe(
        [listening, onLoaded = std::move(onLoaded)](bool success) {
          // Ends the subscription before the callback runs, so a signal raised from inside
          // onLoaded is not answered by this handler a second time.
          listening->Unsubscribe();
          onLoaded(success);
        });
  }
  // The side column stacks one tile per pass from its top.
  engine::GameObject& CreateBattlePassWidget(engine::GameObject& parent,
                                             const std::string& battlePassId) override {
    // The first widget gives the parent its column and later ones find it there: three passes make
    // one layout group and three slots. Adding without the test would put a second group on the
    // same object.
    if (parent.GetComponent<engine::VerticalLayoutGroup>() == nullptr) {
      auto& column = parent.AddComponent<engine::VerticalLayoutGroup>();
      column.SetSpacing(10);
      column.SetChildForceExpandWidth(true);
    }
    // The id is part of the element's name, so the tiles of different passes can be told apart in
    // the object tree.
    engine::GameObject& slot =
        engine::Widgets::CreateElement(parent, "BattlePassWidgetView " + battlePassId).gameObject();
    // Each tile asks for 115 in height, so with the spacing of 10 two of them ask for 115 + 10 +
    // 115 = 240.
    slot.AddComponent<engine::LayoutElement>().SetPreferred(190, 115);
    // The Tile shape is asked for here, whereas the end-of-level widget is made without naming a
    // shape.
    BattlePassWidgetView::Of(slot, BattlePassWidgetView::Shape::Tile).Init(battlePassId);
    return slot;
  }
};

// The store sign-in's reads and writes of the player data.
class PlayerScoreDates final : public Socials::SocialManagerSources {
 public:
  bool HasTodayScore() override { return DataManager::HasTodayScore(); }
  void SaveScorePublishDate() override { DataManager::SaveScorePublishDate(); }
};

// The settings popup's sound-slider switch reaches the debug panel's gate.
class DebugPanelGate final : public SettingsDialogNeighbours {
 public:
  void RequestManualOverrideRefresh(bool openPanelIfEnabled) override {
    DebugPanelAccessController::RequestManualOverrideRefresh(openPanelIfEnabled);
  }
};

// Service pages go into the debug window of the main scene; before it is built there is nowhere to add them.
class ServiceDebugPages final : public QV::SDKDebugPages {
 public:
  void AddDebugWindow(std::string_view loadableObjectName, std::string_view sdkName) override {
    // Looked up at each call and not stored, because a service may ask for its page before the
    // main scene has built the window.
    DebugWindows::SDKDebugMenuPagesManager* pages = DebugWindows::SDKDebugMenuPagesManager::Instance();
    if (pages == nullptr) {
      Debugging::Console::LogWarning("SDKInitializer: the debug window is not built; the page \"" +
                                     std::string(sdkName) + "\" is not added");
      // The page is not queued: the warning is its only trace, and it appears only if it is added
      // again once the window exists.
      return;
    }
    // The window receives a function that makes the page under a given parent, not a finished
    // page. The name is copied into a string because the view passed in may no longer be valid
    // when that function runs.
    pages->AddDebugWindow(
        [name = std::string(loadableObjectName)](engine::GameObject& parent) -> engine::GameObject& {
          return engine::Widgets::Instantiate(name, parent);
        },
        std::string(sdkName));
  }
};

}  // namespace

void StartupSteps::InitAudioMixer() {
  DialogUtil::AudioMixerHelper::Init();
}

// The promotion coins are subscribed to after Init has returned, so none can come in through that
// subscription while the player data is still being set up. Swapping the two lines would lose that
// order.
void StartupSteps::InitPlayerData() {
  DataManager::Init();
  AdsCalls::SubscribePromotionCoins();
}

void StartupSteps::SetUserProperty(std::string_view name, std::string_view value) {
  AndroidIosFirebaseAnalyticsManager::SetUserProperty(name, value);
}

// A coroutine: the parser lives in its frame, so it survives the wait and is destroyed when the
// routine ends. Awaiting LoadWords makes this step last as long as the loading does.
engine::Routine StartupSteps::LoadCurrentLangData() {
  WordsParser parser;
  co_await parser.LoadWords();
}

void StartupSteps::InitPacks() {
  PacksDataManager::InitPacks();
}

// Asks the database for its names and logs how many there are: 12 names give "Popup database: 12
// popups". The names themselves are not kept.
void StartupSteps::ReadPopupDatabase() {
  Debugging::Console::Log("Popup database: " + std::to_string(engine::PopupDatabase::PopupNames().size()) +
                          " popups");
}

void StartupSteps::InitPlayedLevels() {
  PlayedLevelsDataManager::Init();
}

// Stores the date part without the time of day, so a start at 15:30 selects the day itself and not
// that moment.
void StartupSteps::SetSelectedCalendarDateToday() {
  DataManager::SetSelectedCalendarDate(engine::Time::Now().Date());
}

// Only the answer callback is supplied; the first two arguments are left empty. The callback is
// moved on, since this step does not use it again.
void StartupSteps::RequestGDPRConsent(ConsentAction answer) {
  GDPRDialog::Show({}, {}, std::move(answer));
}

// The optional keeps "no index" apart from an index of 0, so a caller must test for a value and
// not compare with zero.
std::optional<std::int64_t> StartupSteps::PerformanceIndex() {
  return DataManager::PerformanceIndex();
}

void StartupSteps::SetPerformanceIndex(std::int64_t index) {
  DataManager::SetPerformanceIndex(index);
}

void StartupSteps::LogBatteryStatus(float initLevel, float endLevel) {
  AndroidIosFirebaseAnalyticsManager::LogBatteryStatus(initLevel, endLevel);
}

// Reports the state at the moment of the call and does not wait, so a caller that needs the packs
// has to ask again.
bool StartupSteps::PacksLoaded() {
  return PacksDataManager::Instance().DidPackLoaded();
}

// Installs one object behind each interface and has to run before the code that relies on these
// answers. Running it again would install fresh objects, so what the earlier ones remembered, such
// as the menu's bee button, the race and the calendar's bar, would be lost until those are built
// again.
void FillSeams() {
  StartupDependents::Use(std::make_shared<StartupSteps>());
  RCManagerDependents::Use(std::make_shared<RemoteConfigurationCalls>());
  CoreAnalytics::Use(std::make_shared<CoreAnalyticsSink>());
  Socials::SocialManagerSources::Use(std::make_shared<PlayerScoreDates>());
  AnalyticsSources::Use(std::make_shared<ProgramAnalyticsSources>());
  MainMenuNeighbours::Use(std::make_shared<MenuNeighbours>());
  MainMenuFeatures::Use(std::make_shared<MenuFeatures>());
  ShopDialogNeighbours::Use(std::make_shared<ShopCalls>());
  GameScreenNeighbours::Use(std::make_shared<GameNeighbours>());
  GameDialogWordsNeighbours::Use(std::make_shared<CrosswordNeighbours>());
  AdBanner::Use(std::make_shared<ManagerAdBanner>());
  RewardedVideo::Use(std::make_shared<ButtonRewardedVideo>());
  Purchases::Use(std::make_shared<StorePurchases>());
  EndGameNeighbours::Use(std::make_shared<EndGameCalls>());
  CalendarNeighbours::Use(std::make_shared<CalendarCalls>());
  // The avatar set and the version are the shell's own.
  PlayerDataSources::Use(std::make_shared<PlayerDataSources>());
  SettingsDialogNeighbours::Use(std::make_shared<DebugPanelGate>());
  QV::SDKDebugPages::Use(std::make_shared<ServiceDebugPages>());
  // The reader can be installed before the plant tables have loaded, because its selected-plant
  // and bag answers test for them at each call.
  PlantAnalyticsReader::Use(MakePlantStateReader());
  plant::PlantViewNeighbours::Use(std::make_shared<PlantScreenEvents>());
  BattlePassAnalyticsReader::Use(std::make_shared<BattlePassAnalyticsSource>());
}

}  // namespace app
