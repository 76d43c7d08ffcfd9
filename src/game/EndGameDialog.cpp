// The end-of-level popup: its template, its timed show and its ways out.
#include "game/EndGameDialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Console.h"
#include "core/NativeReviewRequest.h"
#include "core/RCManager.h"
#include "core/Syncer.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "game/EndGameNeighbours.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/FitLabelToWidth.h"
#include "shell/MainDialog.h"
#include "shell/MainMenuFeatures.h"
#include "shell/StaticBackground.h"
#include "shell/TouchBlocker.h"
#include "shell/pack/PacksDataManager.h"

namespace {

constexpr float kPanelHeight = 1560;
constexpr float kBarWidth = 720;
// The event buttons beside the title; their countdown pills, wider than the buttons, end inside the panel.
constexpr float kFaceX = 340;
// The title's width in Build is derived from this and kFaceX, so changing either one moves the
// title's limits too.
constexpr float kFaceSize = 150;
constexpr float kBarHeight = 56;
constexpr double kCountDelay = 0.8;
// The word count runs from 0.8 s to about 1.6 s after the show, so it has ended before the
// progress bar starts to move at 2 s.
constexpr float kCountSeconds = 0.8F;
constexpr float kProgressSeconds = 0.5F;
constexpr double kProgressDelay = 2;
// Counted from the start of the bar's move, not from the show. The firefly leaves at about 2.8 s,
// after the bar's 0.5 s move has brought it to its last waiting place.
constexpr double kFireflyDelay = 0.8;
constexpr double kOffersDelay = 1;
constexpr float kReviewDelay = 1;
// Serves both as the time touches are blocked and as the delay before the popup is left, so the
// two end together.
constexpr float kPackEndingBlock = 1.5F;
constexpr float kBackgroundDelay = 2;
constexpr double kSphereColorDelay = 1;
constexpr int kDefaultNativeRateLevel = 19;
constexpr int kDefaultBeeRaceOfferInterval = 15;

// Kept in the process's state instead of plain globals; the handle yields nullptr once the popup
// is gone, which Instance passes on.
struct EndGameStatics {
  engine::Handle<EndGameDialog> instance;
  engine::Event<std::string, int> showProcessed;
};

EndGameStatics& Statics() {
  return engine::Process::Current().State<EndGameStatics>();
}

// Eases in and out between two values: a quarter of the way through, t = 0.25 gives 0.0625 × 2.5,
// about 0.16 of the distance, and t = 0.5 gives exactly half. t is not clamped, so callers must
// keep it within 0 to 1.
float SmoothStep(float from, float to, float t) {
  return from + (to - from) * t * t * (3 - 2 * t);
}

engine::Image* ActiveBackground() {
  StaticBackground* background = StaticBackground::Instance();
  return background != nullptr ? background->activeBackground() : nullptr;
}

// Returned switched off; the show sequence decides whether it appears.
engine::GameObject& Placeholder(engine::GameObject& parent, std::string name, std::string label,
                                engine::Vector2 position, engine::Vector2 size) {
  engine::Image& panel =
      engine::Widgets::CreatePanel(parent, std::move(name), engine::palette::kChip, "pill");
  panel.rectTransform().Place({0.5F, 0.5F}, position, size);
  engine::Widgets::CreateText(panel.gameObject(), "Label", std::move(label), {.fontSize = 36})
      .rectTransform()
      .Stretch();
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

// A round event button on the panel's top edge, hidden until its event shows it.
// In the menu's colour of the event, so that the countdown's dark pill reads over the face as it does there.
engine::GameObject& EventFace(engine::GameObject& panel, std::string name, std::string icon, float x,
                              engine::Color color) {
  engine::Image& face = engine::Widgets::CreateImage(panel, std::move(name), "circle");
  face.SetColor(color);
  face.rectTransform().Place({0.5F, 0.5F}, {x, 690}, {kFaceSize, kFaceSize});
  face.gameObject().AddComponent<engine::Button>().SetTargetGraphic(&face);
  engine::Image& picture = engine::Widgets::CreateImage(face.gameObject(), "Icon", std::move(icon));
  picture.rectTransform().Place({0.5F, 0.5F}, {0, 6}, {100, 100});
  picture.SetRaycastTarget(false);
  face.gameObject().SetActive(false);
  return face.gameObject();
}

}  // namespace

// Show calls this each time, so the check keeps the template from being registered twice.
void EndGameDialog::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), Build);
  }
}

// Creates the popup's whole tree and stores in the dialog the pieces that the show sequence
// changes later. ShowInternal and its helpers use most of them without a check, so a piece removed
// here must also be removed there.
void EndGameDialog::Build(engine::GameObject& root) {
  PopupLayout::Panel panel = PopupLayout::CreatePanel(root, kPanelHeight, "", "");
  auto& dialog = root.AddComponent<EndGameDialog>();
  panel.title.SetFontSize(76);
  // Between the event buttons, and shrunk to one line when a language's compliment is long.
  panel.title.rectTransform().SetSizeDelta({2 * (kFaceX - kFaceSize / 2) - 20, 120});
  FitLabelToWidth::AddTo(panel.title);
  panel.message.gameObject().SetActive(false);

  engine::RectTransform& sphereArea = engine::Widgets::CreateElement(panel.panel, "Sphere area");
  sphereArea.Place({0.5F, 1}, {0, -470}, {520, 520});
  FirefliesSphere& sphere = FirefliesSphere::Build(sphereArea.gameObject());
  engine::RectTransform::Of(sphere.gameObject()).Place({0.5F, 0.5F}, {0, 0}, {460, 460});

  engine::Image& bar =
      engine::Widgets::CreatePanel(panel.panel, "Progress bar", engine::palette::kChip, "pill");
  bar.rectTransform().Place({0.5F, 1}, {0, -880}, {kBarWidth, kBarHeight});
  // A sliced pill as long as the progress, so that both ends stay round at every length.
  engine::Image& fill =
      engine::Widgets::CreatePanel(bar.gameObject(), "Progress", engine::palette::kGreen, "pill");
  fill.SetRaycastTarget(false);
  engine::Text& progressText =
      engine::Widgets::CreateText(panel.panel, "Progress text", "", {.fontSize = 48});
  progressText.rectTransform().Place({0.5F, 1}, {0, -970}, {kBarWidth, 80});

  engine::Text& wordsLabel = engine::Widgets::CreateText(
      panel.panel, "Words label", engine::Localization::Translate("end_game_words_collected"),
      {.fontSize = 40, .bold = false});
  wordsLabel.rectTransform().Place({0.5F, 1}, {0, -1080}, {kBarWidth, 70});
  engine::Text& words = engine::Widgets::CreateText(panel.panel, "Words collected", "", {.fontSize = 64});
  words.rectTransform().Place({0.5F, 1}, {0, -1160}, {kBarWidth, 90});

  // The firefly waits at the progress's end until it is sent into the sphere.
  engine::GameObject& flying =
      engine::Widgets::Instantiate(FirefliesSphere::kFireflyTemplate, bar.gameObject());
  engine::RectTransform::Of(flying).Place({0, 0.5F}, {kBarHeight / 2, 0}, {kBarHeight, kBarHeight});
  // Set after Place so that the position refers to the firefly's centre. An x of half the bar's
  // height then puts it in the middle of the shortest fill, and SetProgress computes its x in the
  // same way.
  engine::RectTransform::Of(flying).SetPivot({0.5F, 0.5F});
  dialog.message1 = &panel.title;
  dialog.progress = &fill;
  dialog.progressText = &progressText;
  dialog.wordsCollectedText = &words;
  dialog.firefliesSphere = &sphere;
  dialog.firefliesContainer = sphere.FirefliesContainer();
  dialog.firefly = flying.GetComponent<Firefly>();

  engine::Button& home = PopupLayout::AddButton(panel.panel, "Home", "end_game_home", -210);
  home.OnClick().Subscribe(dialog, [&dialog] { dialog.OnHomeClick(); });
  engine::Button& next =
      PopupLayout::AddButton(panel.panel, "Next", "end_game_next", 210, engine::palette::kGreen);
  next.OnClick().Subscribe(dialog, [&dialog] { dialog.OnNextClick(); });

  engine::GameObject& bee = EventFace(panel.panel, "Bee race", "mode_bee", -kFaceX, engine::palette::kOrange);
  dialog._beeMetaButton = &bee;
  EndGameNeighbours::Current().BuildBeeRace(bee, root);
  EndGameNeighbours::Current().BuildTournamentWidget(
      EventFace(panel.panel, "Tournament", "mode_trophy", kFaceX, engine::palette::kBlue));
  // Under the title, clear of the buttons and of the words count below the sphere.
  dialog._battlePassWidgetView = &Placeholder(panel.panel, "Battle pass", "", {0, 510}, {kBarWidth, 110});
  // A child of the root and not of the panel, unlike the battle pass placeholder above.
  dialog.customBanner = &Placeholder(root, "Custom banner", "", {0, -870}, {900, 140});
  // PlayFireflySound looks this component up on the dialog's own object, which is the root.
  root.AddComponent<engine::AudioSource>();
  dialog.fireflyToSphereSoundData =
      engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" / "firefly_to_sphere.wav");
}

// The pack id and the word count are stored before the member ShowInternal runs, because the whole
// show sequence reads them from the dialog.
EndGameDialog* EndGameDialog::Show(std::string_view packId, int wordsCount,
                                   std::function<void()> onShowingFinished) {
  Register();
  EndGameDialog* dialog = BasePopup::ShowInternal<EndGameDialog>(kName, std::move(onShowingFinished));
  if (dialog == nullptr) {
    return nullptr;
  }
  // Recorded before the sequence starts, so listeners of OnEndGameShowProcessed already get this
  // popup from Instance.
  Statics().instance = dialog;
  dialog->_packId = std::string(packId);
  dialog->wordsCount_ = wordsCount;
  dialog->ShowInternal();
  return dialog;
}

void EndGameDialog::Hide() {
  if (EndGameDialog* dialog = Instance()) {
    dialog->HideInternal();
  }
}

bool EndGameDialog::IsVisible() {
  const EndGameDialog* dialog = Instance();
  return dialog != nullptr && !dialog->IsNotVisible();
}

EndGameDialog* EndGameDialog::Instance() {
  return Statics().instance.Get();
}

engine::Event<std::string, int>& EndGameDialog::OnEndGameShowProcessed() {
  return Statics().showProcessed;
}

// First shows the state from before the solved level, then schedules the moves to the new one.
// CurrentLevel already counts the solved level, hence the - 1. With 20 levels and a current level
// of 5, the bar starts at 4 / 20 = 0.2 and the text at 4 of 20; about 2 s later the text says 5 of
// 20.
void EndGameDialog::ShowInternal() {
  BasePopup::ShowInternal();
  const PackData* pack = PacksDataManager::GetPack(_packId);
  const int current = pack != nullptr ? pack->CurrentLevel() : 0;
  const int amount = pack != nullptr ? pack->LevelsAmount() : 0;
  if (amount > 0) {
    SetProgress(static_cast<float>(current - 1) / static_cast<float>(amount));
  } else {
    // A missing pack or one without levels has nothing to divide by, so the bar starts empty.
    SetProgress(0);
  }
  Invoke(std::string(kAnimateProgressCall), kProgressDelay, [this] { AnimateProgressActualization(); });
  progressText->SetText(engine::Localization::Format(kProgressTerm, current - 1, amount));
  Invoke(std::string(kActualProgressTextCall), kProgressDelay, [this] { SetActualProgressText(); });

  // The old total is put on screen first, then the stored one is raised at once. The counting is
  // only for show, so leaving the popup early loses no words.
  wordsCollectedText->SetText(std::to_string(DataManager::WordsCollected()));
  DataManager::SetWordsCollected(DataManager::WordsCollected() + wordsCount_);
  StartCoroutine(CountWords(wordsCount_));
  ShowCompliment();

  const int packIndex = PacksDataManager::GetPackIndex(_packId);
  // Leaves out the pack at index 0; in the others the banner comes at every fifth global level,
  // such as 8, 13 and 18, where the remainder is 3.
  const bool banner =
      packIndex != 0 && PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(_packId) % 5 == 3;
  customBanner->SetActive(banner);
  EndGameNeighbours::Current().SetCustomBannerActive(banner);
  _beeMetaButton->SetActive(MainMenuFeatures::Current().CheckRacePossibility());
  ShowBattlePassWidgetIfPossible();
  StartCoroutine(FillSphere());
  // Raised once the texts, banner and widgets are set, but before the delayed steps have run.
  OnEndGameShowProcessed().Invoke(_packId, wordsCount_);
  Invoke(std::string(kOffersCall), kOffersDelay, [this] { ShowOffersOrPopupsIfNeeded(); });
  RequestReviewIfNeeded();
}

// Terms without a text in the current language are dropped before drawing, so the random choice
// cannot land on an empty title while another compliment has a text.
void EndGameDialog::ShowCompliment() {
  std::vector<std::string> compliments;
  for (const std::string& term : engine::Localization::TermsOfCategory(kComplimentsCategory)) {
    if (std::string text = engine::Localization::Translate(term); !text.empty()) {
      compliments.push_back(std::move(text));
    }
  }
  if (compliments.empty()) {
    Debugging::Console::LogError(
        "No compliment has a text in this language; the end-of-level popup shows none");
    message1->SetText("");
    return;
  }
  // Range must leave out its upper bound here: with 3 compliments the valid indices are 0 to 2.
  message1->SetText(
      compliments[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(compliments.size())))]);
}

void EndGameDialog::ShowBattlePassWidgetIfPossible() {
  EndGameNeighbours& neighbours = EndGameNeighbours::Current();
  bool shown = false;
  if (neighbours.BattlePassPossibility()) {
    const std::vector<std::string> passes = neighbours.GetBattlePassesActiveAll();
    // The order of the tests matters: the list must be known to be non-empty before its first pass
    // is read. The widget is set up only when all three tests hold.
    shown = !passes.empty() && neighbours.IsBattlePassAssetLoaded(passes.front()) &&
            PacksDataManager::LastAvailableGlobalLevelNumber() >= DataManager::PlantsStartLevel();
    if (shown) {
      neighbours.InitBattlePassWidget(*_battlePassWidgetView, passes.front());
    }
  }
  // Runs on each path, so a widget left over from an earlier show is switched off when no pass
  // applies.
  _battlePassWidgetView->SetActive(shown);
}

void EndGameDialog::RequestReviewIfNeeded() {
  if (DataManager::NeedShowRateDialog() &&
      PacksDataManager::LastAvailableGlobalLevelNumber() >=
          RCManager::GetInt(RCManager::NATIVE_RATE_LEVEL, kDefaultNativeRateLevel)) {
    // Cleared before the request starts, so later popups do not ask again unless the flag is set
    // anew.
    DataManager::SetNeedShowRateDialog(false);
    StartCoroutine(NativeReviewRequest::RequestReviewSimple(kReviewDelay));
  }
}

engine::Routine EndGameDialog::CountWords(int added) {
  co_await engine::WaitForSeconds(kCountDelay);
  // The stored total already includes the added words, so the start is worked back from it: a
  // total of 107 with 7 added counts from 100 to 107.
  const int from = DataManager::WordsCollected() - added;
  const int to = from + added;
  float elapsed = 0;
  while (true) {
    elapsed += engine::Time::DeltaTime();
    if (elapsed >= kCountSeconds) {
      break;
    }
    const float value = SmoothStep(static_cast<float>(from), static_cast<float>(to), elapsed / kCountSeconds);
    // Cut down, not rounded, so a number appears only once it is fully reached: 103.5 shows as
    // 103.
    wordsCollectedText->SetText(std::to_string(static_cast<int>(std::trunc(value))));
    co_await engine::NextFrame();
  }
  // The loop ends without drawing its last step, so the exact total is written here, whatever the
  // frame times were.
  wordsCollectedText->SetText(std::to_string(to));
}

engine::Routine EndGameDialog::FillSphere() {
  co_await engine::NextFrame();
  firefliesSphere->SetSuitableColor(ActiveBackground());
  // Takes one firefly fewer than the progress of the last unlocked pack; the one left out is the
  // firefly waiting on the bar, which SendFireflyInsideSphere moves in later.
  firefliesSphere->SetFireflies(PacksDataManager::GetPackProgress(PacksDataManager::LastUnlockedPackId()) -
                                1);
}

// The pack is looked up again because this runs 2 s after the show. If it is gone, neither the bar
// nor the firefly moves.
void EndGameDialog::AnimateProgressActualization() {
  const PackData* pack = PacksDataManager::GetPack(_packId);
  if (pack == nullptr) {
    return;
  }
  const int current = pack->CurrentLevel();
  const int amount = pack->LevelsAmount();
  // Dividing by one more than the amount keeps the bar short of full until the last level: 5 of 20
  // gives 5 / 21, about 0.24, while 20 of 20 gives exactly 1.
  const float target =
      current == amount ? 1.0F : static_cast<float>(current) / static_cast<float>(amount + 1);
  progressMove_ = StartCoroutine(MoveProgress(target));
  Invoke(std::string(kSendFireflyCall), kFireflyDelay, [this] { SendFireflyInsideSphere(); });
}

// Starts from whatever the bar shows now. The first step draws that same value, as no time has
// passed yet, and the line after the loop sets the exact target.
engine::Routine EndGameDialog::MoveProgress(float target) {
  const float from = progress->FillAmount();
  float elapsed = 0;
  while (elapsed < kProgressSeconds) {
    SetProgress(SmoothStep(from, target, elapsed / kProgressSeconds));
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  SetProgress(target);
}

// Half progress gives a length of 360 and puts the waiting firefly at 360 - 28 = 332. At 0.05 the
// length would be 36, so it is raised to 56 and the firefly sits at 28.
void EndGameDialog::SetProgress(float amount) {
  amount = std::clamp(amount, 0.0F, 1.0F);
  progress->SetFillAmount(amount);
  // Never shorter than its height, so its two round ends do not overlap.
  const float length = std::max(amount * kBarWidth, kBarHeight);
  engine::RectTransform& fill = progress->rectTransform();
  fill.Place({0, 0.5F}, {0, 0}, {length, kBarHeight});
  // At zero the minimum length would still draw a round dot, so the fill is switched off.
  progress->gameObject().SetActive(amount > 0);
  // Once sent, the firefly belongs to the sphere's container, and a later change of the bar must
  // not pull it back.
  if (Firefly* waiting = firefly.Get(); waiting != nullptr && !fireflySent_) {
    engine::RectTransform::Of(waiting->gameObject()).SetAnchoredPosition({length - kBarHeight / 2, 0});
  }
}

// Reads the pack's current numbers without the - 1 of the first text, so the solved level now
// counts.
void EndGameDialog::SetActualProgressText() {
  if (const PackData* pack = PacksDataManager::GetPack(_packId)) {
    progressText->SetText(
        engine::Localization::Format(kProgressTerm, pack->CurrentLevel(), pack->LevelsAmount()));
  }
}

void EndGameDialog::SendFireflyInsideSphere() {
  PlayFireflySound();
  if (Firefly* flying = firefly.Get()) {
    // Set before the firefly changes its container, so SetProgress leaves its position alone from
    // here on.
    fireflySent_ = true;
    flying->SetContainer(firefliesContainer.Get());
    flying->MoveInsideSphere();
  }
}

void EndGameDialog::PlayFireflySound() {
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->PlayOneShot(fireflyToSphereSoundData);
  }
}

// Shows at most one thing, in order of urgency: a finished race, a tournament reward, a race
// offer, then the tournament's introduction. The race offer also waits for enough levels since the
// last one: with the default interval of 15 and the last offer at level 20, it returns from level
// 35.
void EndGameDialog::ShowOffersOrPopupsIfNeeded() {
  MainMenuFeatures& features = MainMenuFeatures::Current();
  if (features.IsRaceFinished() && !features.IsFinishDialogShowed()) {
    EndGameNeighbours::Current().EndBeeRace();
  } else if (features.HasTournamentResultToReward()) {
    features.ShowFinishTournamentPopup();
  } else if (features.CheckRacePossibility() &&
             PacksDataManager::LastAvailableGlobalLevelNumber() - features.LastOfferShowedGlobalLevel() >=
                 RCManager::GetInt(RCManager::BEE_RACE_OFFER_SHOW_INTERVAL, kDefaultBeeRaceOfferInterval) &&
             Syncer::Connected() && !features.IsRaceStarted()) {
    features.ShowStartDialog(true);
  } else if (features.CheckTournamentPossibility() && !features.IsCurrentTournamentInfoShowed() &&
             !features.IsTournamentStarted()) {
    // Marked before the popup opens, so the next end of a level does not introduce the same
    // tournament again.
    features.SetCurrentTournamentInfoShowed(true);
    features.ShowTournamentInfoPopup(true);
  }
}

void EndGameDialog::OnNextClick() {
  LeaveThrough(&EndGameDialog::StartNextLevel);
}

void EndGameDialog::OnHomeClick() {
  LeaveThrough(&EndGameDialog::GoToMainMenu);
}

// Takes the exit as a member pointer so that Next and Home share the same check for a completed
// pack.
void EndGameDialog::LeaveThrough(void (EndGameDialog::*next)()) {
  if (PacksDataManager::IsCompletedPack(_packId)) {
    RunPackEnding(next);
  } else {
    (this->*next)();
  }
}

// Plays the farewell while touches are blocked for 1.5 s and then runs `next`. The unlocked packs
// are brought up to date first, since StartNextLevel opens the last unlocked one.
void EndGameDialog::RunPackEnding(void (EndGameDialog::*next)()) {
  PacksDataManager::InitUnlockedPacks();
  if (StaticBackground* background = StaticBackground::Instance()) {
    background->Change(kBackgroundDelay);
  }
  TouchBlocker::RequestDisable(kPackEndingBlock);
  Invoke(std::string(kPackEndingCall), kPackEndingBlock, [this, next] { (this->*next)(); });
  // Comes 1 s after the background change is requested and before the popup is left at 1.5 s, so
  // the sphere is recoloured while it can still be seen.
  Invoke(std::string(kSphereColorCall), kSphereColorDelay, [this] { UpdateFirefliesSphereColor(); });
  // A player who leaves within 2 s of the show still has the bar's move pending, and a little
  // later the firefly's flight. Both are dropped so that neither starts during the farewell. The
  // calls are found by name, so the constants must match those given to Invoke.
  CancelInvoke(kAnimateProgressCall);
  CancelInvoke(kSendFireflyCall);
  firefliesSphere->ReleaseFireflies();
  PlayFireflySound();
}

// Asks for the active background again instead of keeping the one from FillSphere, as the change
// may have replaced it by now.
void EndGameDialog::UpdateFirefliesSphereColor() {
  firefliesSphere->SetSuitableColor(ActiveBackground());
}

// The popup is hidden before the game screen opens, and the ad check comes last. The pack is the
// last unlocked one, which after a completed pack may differ from the popup's own.
void EndGameDialog::StartNextLevel() {
  HideInternal();
  GameDialog::Show(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
  ShowInterstitialIfAllowed();
}

void EndGameDialog::GoToMainMenu() {
  HideInternal();
  MainDialog::Show(false);
  ShowInterstitialIfAllowed();
}

// Keeps to the popup's own pack and goes around LeaveThrough, so no farewell plays even when the
// pack is complete.
void EndGameDialog::OnRestartClick() {
  HideInternal();
  GameDialog::Show(GameState::Regular, _packId, false);
  ShowInterstitialIfAllowed();
}

void EndGameDialog::ShowInterstitialIfAllowed() {
  const PackData* pack = PacksDataManager::GetPack(_packId);
  if (pack == nullptr) {
    return;
  }
  // In the pack at index 0, ads begin once the current level is 4 or more; other packs have no
  // such limit. A completed pack shows none, so the exit after a farewell has no ad.
  if ((PacksDataManager::GetPackIndex(_packId) != 0 || pack->CurrentLevel() > 3) && !pack->IsCompleted()) {
    EndGameNeighbours::Current().ShowInterstitialAdIfNeeded(kInterstitialPlacement);
  }
}

// This and the readers below return 0, an empty text or false once the piece they read is gone, so
// they can be called at any stage of the popup's life.
float EndGameDialog::ProgressFill() const {
  return progress ? progress->FillAmount() : 0;
}

std::string EndGameDialog::ProgressText() const {
  return progressText ? progressText->GetText() : std::string();
}

std::string EndGameDialog::WordsCollectedText() const {
  return wordsCollectedText ? wordsCollectedText->GetText() : std::string();
}

std::string EndGameDialog::Compliment() const {
  return message1 ? message1->GetText() : std::string();
}

bool EndGameDialog::BeeMetaButtonShown() const {
  return _beeMetaButton && _beeMetaButton->ActiveSelf();
}

bool EndGameDialog::CustomBannerShown() const {
  return customBanner && customBanner->ActiveSelf();
}

bool EndGameDialog::BattlePassWidgetShown() const {
  return _battlePassWidgetView && _battlePassWidgetView->ActiveSelf();
}
