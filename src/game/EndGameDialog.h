// The popup after a solved regular level: the pack's progress with the fireflies sphere, the running total of
// collected words and a compliment; it leads to the next level or home, through the fireflies' farewell when
// the pack is complete.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/FirefliesSphere.h"
#include "shell/Firefly.h"

class EndGameDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "EndGamePopup";
  // The progress line, formatted with the levels solved and the levels of the pack.
  static constexpr std::string_view kProgressTerm = "Fireflies N M";
  static constexpr std::string_view kComplimentsCategory = "Compliments";
  static constexpr std::string_view kInterstitialPlacement = "game";
  // The delayed calls of a show, by name.
  static constexpr std::string_view kAnimateProgressCall = "AnimateProgressActualization";
  static constexpr std::string_view kActualProgressTextCall = "SetActualProgressText";
  static constexpr std::string_view kSendFireflyCall = "SendFireflyInsideSphere";
  static constexpr std::string_view kOffersCall = "ShowOffersOrPopupsIfNeeded";
  static constexpr std::string_view kSphereColorCall = "UpdateFirefliesSphereColor";
  static constexpr std::string_view kPackEndingCall = "PackEnding";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup for a solved level of `packId` with `wordsCount` level words; `onShowingFinished` (may
  // be empty) runs once the show transition ends. nullptr when the popup cannot be made.
  static EndGameDialog* Show(std::string_view packId, int wordsCount,
                             std::function<void()> onShowingFinished);
  static void Hide();
  // The last shown popup exists and is not hidden.
  static bool IsVisible();
  // The popup shown last; nullptr once it is gone.
  static EndGameDialog* Instance();
  // Raised once per show with the pack id and the number of level words.
  static engine::Event<std::string, int>& OnEndGameShowProcessed();

  std::string Name() const override { return std::string(kName); }
  // The show sequence, for the pack and word count Show stored.
  void ShowInternal() override;
  void OnBackPressed() override { OnNextClick(); }

  void OnNextClick();
  void OnHomeClick();
  // The game screen again on the popup's pack (its next level, the solved one being counted already).
  void OnRestartClick();

  const std::string& PackId() const { return _packId; }
  float ProgressFill() const;
  std::string ProgressText() const;
  std::string WordsCollectedText() const;
  std::string Compliment() const;
  bool BeeMetaButtonShown() const;
  bool CustomBannerShown() const;
  // The object the popup switches for its cross-promotion banner; the banner's view lives inside it.
  engine::GameObject* CustomBanner() const { return customBanner.Get(); }
  bool BattlePassWidgetShown() const;
  FirefliesSphere* Sphere() const { return firefliesSphere.Get(); }

 private:
  static void Build(engine::GameObject& root);

  engine::Routine CountWords(int added);
  engine::Routine FillSphere();
  engine::Routine MoveProgress(float target);
  void AnimateProgressActualization();
  // The fill's amount and length, and the waiting firefly at its end.
  void SetProgress(float amount);
  void SetActualProgressText();
  void SendFireflyInsideSphere();
  void ShowOffersOrPopupsIfNeeded();
  void RequestReviewIfNeeded();
  void UpdateFirefliesSphereColor();
  void ShowCompliment();
  void ShowBattlePassWidgetIfPossible();
  // Runs `next` now, or after the fireflies' farewell when the pack is complete.
  void LeaveThrough(void (EndGameDialog::*next)());
  void RunPackEnding(void (EndGameDialog::*next)());
  void StartNextLevel();
  void GoToMainMenu();
  void ShowInterstitialIfAllowed();
  void PlayFireflySound();

  std::string _packId;
  int wordsCount_ = 0;
  engine::Handle<engine::Text> message1;
  engine::Handle<engine::Image> progress;
  bool fireflySent_ = false;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::Text> wordsCollectedText;
  engine::Handle<Firefly> firefly;
  engine::Handle<FirefliesSphere> firefliesSphere;
  engine::Handle<engine::RectTransform> firefliesContainer;
  engine::Handle<engine::GameObject> _beeMetaButton;
  engine::Handle<engine::GameObject> customBanner;
  engine::Handle<engine::GameObject> _battlePassWidgetView;
  std::shared_ptr<const engine::AudioClip> fireflyToSphereSoundData;
  engine::Coroutine progressMove_;
};
