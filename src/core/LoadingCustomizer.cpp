// The edition's loading customizer.
#include "core/LoadingCustomizer.h"
#include "core/Socials/SocialManager.h"

#include <algorithm>
#include <cmath>

#include "GameMode/GameModeSettings.h"
#include "core/Console.h"
#include "core/HostManager.h"
#include "core/LoadingStep.h"
#include "core/PerformanceManager.h"
#include "core/StartupDependents.h"
#include "core/Syncer.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {

// Kept per process and not in the component, because each loading pass may have a new customizer.
// An unset code differs from any language, so the first pass loads the language data.
struct LoadingCustomizerStatics {
  std::optional<std::string> loadedLangCode;
};

LoadingCustomizerStatics& Statics() {
  return engine::Process::Current().State<LoadingCustomizerStatics>();
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) {
    target->SetActive(active);
  }
}

}  // namespace

std::optional<std::string> LoadingCustomizer::LoadedLangCode() {
  return Statics().loadedLangCode;
}

engine::Routine LoadingCustomizer::LoadCurrentLangDataCoroutine() {
  co_await StartupDependents::Current().LoadCurrentLangData();
}

void LoadingCustomizer::Start() {
  const GameMode::GameMode edition = GameModeSettings::Instance().GameMode();
  // The two comparisons exclude each other, so at most one logo is active; an edition that is
  // neither hides both.
  SetActive(_logoLocalizeKvx, edition == GameMode::GameMode::Tamberlyn);
  SetActive(_logoLocalizeKvxc, edition == GameMode::GameMode::TamberlynCrosswords);
  SetActive(_loadingText, true);
  if (engine::GameObject* caption = _loadingText.Get()) {
    if (auto* text = caption->GetComponent<engine::Text>()) {
      text->SetText(engine::Localization::Translate(kLoadingTerm));
    }
  }
}

void LoadingCustomizer::Update() {
  _localProgressModificator += engine::Time::DeltaTime();
  const float fill = ProgressFill();
  if (engine::Image* bar = _loadingProgressImage.Get()) {
    bar->SetFillAmount(fill);
  }
  if (engine::Text* number = _loadingProgressNumber.Get()) {
    number->SetText(std::to_string(static_cast<int>(std::lround(fill * 100))) + " %");
  }
}

// Adds a time-driven part and the reported progress, then halves the sum. At the start it is
// (1.125 - 1 + 0) * 0.5 = 0.0625, shown as 6 %; one second later without progress it is 0.3125.
// Time alone approaches 0.5625, so the rest has to come from _sdkProgress. The modificator starts
// at 1 and grows with frame time, which keeps the division away from zero.
float LoadingCustomizer::ProgressFill() const {
  return std::clamp((1.125F - 1 / _localProgressModificator + _sdkProgress) * 0.5F, 0.0F, 1.0F);
}

void LoadingCustomizer::OnRequestGDPRConsent(ConsentAction consentAction) {
  StartupDependents::Current().RequestGDPRConsent(std::move(consentAction));
}

engine::Routine LoadingCustomizer::OnBeforeLoadingStartedCoroutine(bool) {
  // The engine's input has a single pointer, so there is no multi-touch to switch off.
  if (!HostManager::Initialized()) {
    LoadingStep::Try("Host object", [this] { engine::Templates::Instantiate(hostManager); });
  }
  LoadingStep::Try("AudioMixerHelper.Init", [] { StartupDependents::Current().InitAudioMixer(); });
  co_await engine::NextFrame();
}

// Player data come first, then the data that depend on the language, then the steps of a cold
// start, and last those that run on each pass. The order matters when adding a step: the word
// lists are awaited before the packs are initialised, and the plant managers start only after the
// wait for the plant configuration.
engine::Routine LoadingCustomizer::OnAfterSDKsInitializedCoroutine(bool coldStart) {
  StartupDependents& steps = StartupDependents::Current();
  LoadingStep::Try("DataManager.Init", [&steps] { steps.InitPlayerData(); });
  // Read once, before the first wait, so the comparison, the user property and the code stored at
  // the end agree even if the language changes while the routine is suspended.
  const std::string language = engine::Localization::CurrentLanguageCode();
  if (Statics().loadedLangCode != language) {
    LoadingStep::Try("SetUserProperty game_lang", [&] { steps.SetUserProperty("game_lang", language); });
    co_await LoadingStep::TryRoutine("LoadCurrentLangDataCoroutine",
                                     [] { return LoadCurrentLangDataCoroutine(); });
    LoadingStep::Try("PacksDataManager.InitPacks", [&steps] { steps.InitPacks(); });
    // Starts out invalid and stays so if InitPlantsConfig throws before returning a task; the wait
    // below tests for that.
    engine::Task<> plants;
    LoadingStep::Try("PlantsConfigManager.InitAsync", [&] { plants = steps.InitPlantsConfig(); });
    // A failed load counts as completed; a task that could not even start is not waited for. The condition
    // is named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
    const auto plantsLoaded = [plants] { return !plants.IsValid() || plants.IsCompleted(); };
    co_await engine::WaitUntil(plantsLoaded);
    LoadingStep::Try("Plant managers Init", [&steps] { steps.InitPlantManagers(); });
    LoadingStep::Try("BattlePassManager.Init", [&steps] { steps.InitBattlePasses(); });
  }
  if (coldStart) {
    LoadingStep::Try("Popup database", [&steps] { steps.ReadPopupDatabase(); });
    LoadingStep::Try("SocialManager.InitSocial", [] { Socials::SocialManager::InitSocial(); });
    co_await engine::NextFrame();
  }
  LoadingStep::Try("PlayedLevelsDataManager.Init", [&steps] { steps.InitPlayedLevels(); });
  // Recorded only after the language-dependent steps have run. A later pass in the same language
  // skips that block, while one in another language runs it again.
  Statics().loadedLangCode = language;
  // The benchmark is skipped once a result exists, so a warm pass does not spend time on it again.
  if (!PerformanceManager::IsPerformanceCalculated()) {
    co_await LoadingStep::TryRoutine("PerformanceManager.CalculatePerformance",
                                     [] { return PerformanceManager::CalculatePerformance(); });
  }
  LoadingStep::Try("DataManager.SelectedCalendarDate", [&steps] { steps.SetSelectedCalendarDateToday(); });
  LoadingStep::Try("Plant configuration", [&steps] { steps.InstantiatePlantConfig(); });
  co_await engine::NextFrame();
}

engine::Routine LoadingCustomizer::OnAfterRCWaitedCoroutine(bool) {
  co_await engine::NextFrame();
}

// Turns 0 to 100 into a share of 0 to 1 for ProgressFill.
void LoadingCustomizer::OnProgressChanged(int progress) {
  _sdkProgress = static_cast<float>(progress) / 100;
  if (progress >= 100) {
    // Makes the bar jump to full: (1.125 - 0.01 + 1) * 0.5 is above 1 and gets clamped. Without
    // this, a load finished after one second would stop at (1.125 - 0.5 + 1) * 0.5 = 0.8125.
    _localProgressModificator = 100;
  }
}

void LoadingCustomizer::OnAfterLoad() {
  // The clock is looked up only now, after the main scene has been loaded; without one, loading
  // still ends normally and only the error is logged.
  if (Syncer* clock = Syncer::Instance()) {
    clock->Initialize();
  } else {
    Debugging::Console::LogError("The host object carries no server clock; connectivity is never checked");
  }
}
