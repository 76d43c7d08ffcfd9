// The main menu: the pack list (or, from the plant start level on, the plant view), the title, the collected
// words, the mode buttons and the play label, with one deferred popup a second after each show.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/FirefliesSphere.h"

class MainDialog : public DialogUtil::BaseDialog {
 public:
  static constexpr std::string_view kName = "Main";
  // The delayed call of the deferred popup, by its name.
  static constexpr std::string_view kOffersCall = "ShowOffersOrPopupsIfNeeded";
  static constexpr double kOffersDelaySeconds = 1;

  // The objects of the screen the show sequence drives; any may be null (that step is skipped).
  struct Views {
    engine::GameObject* plantView = nullptr;
    engine::GameObject* regularView = nullptr;
    FirefliesSphere* firefliesSphere = nullptr;
    engine::Button* plantNextLevelButton = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* wordsCollectedText = nullptr;
  };

  // The menu, published when created; nullptr before and once destroyed.
  static MainDialog* Instance();
  // Raised by OnFocusChanged: true when the menu becomes the front screen again, false when it stops being
  // it.
  static engine::Event<bool>& OnDialogFocusChanged();
  // From the plant start level on, the menu shows the plant view in place of the pack list (once the plant
  // view exists).
  static bool IsPlantsModeLevel();

  // Hides the banner and shows the menu (InitShow); `snap` is not used.
  static void Show(bool snap);
  static void Hide();
  void InitShow(bool snap);

  void Setup(const Views& views);
  // The object the plant view is built into; nullptr before Setup.
  engine::GameObject* PlantViewObject() const { return plantView.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  std::string Name() const override { return std::string(kName); }
  using BaseDialog::ShowInternal;
  // The show sequence; the deferred popup is asked one second later, and a later show within that second
  // replaces the pending call rather than adding one.
  void ShowInternal(bool snap);
  // Recomputes the unlocked packs; while the menu is Visible outside plant mode it also refreshes the
  // background and, for a changed pack or progress, the fireflies.
  void UpdatePackStates();
  // Shows at most one popup, the first due in this order: plant tutorials, a change-plant popup, a plant
  // offer (plant mode only), a finished bee race, a tournament result, a bee race offer, a tournament offer,
  // the piggy bank.
  void ShowOffersOrPopupsIfNeeded();

  // Control handlers.
  void PlayNextLevel();
  void OpenSettings();
  // Raises OnDialogFocusChanged.
  static void OnFocusChanged(bool focus);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowWordsCollected();
  void ShowPiggyBankIfNeeded();

  engine::Handle<engine::GameObject> plantView;
  engine::Handle<engine::GameObject> regularView;
  engine::Handle<FirefliesSphere> firefliesSphere;
  engine::Handle<engine::Button> plantNextLevelButton;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> wordsCollectedText;
};
