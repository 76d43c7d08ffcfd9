// The edition's loading customizer: the host object, the audio, the player data, the language's word lists
// and packs, the played levels and the benchmark, and the progress bar of the loading screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/LoadingCustomizerBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class LoadingCustomizer : public LoadingCustomizerBase {
 public:
  // The term whose translation the loading screen's caption shows.
  static constexpr std::string_view kLoadingTerm = "Loading circle";

  // The interface language with which the language-dependent data were last loaded; none before the first.
  static std::optional<std::string> LoadedLangCode();

  // A routine that loads the word lists of the current language.
  static engine::Routine LoadCurrentLangDataCoroutine();

  void OnRequestGDPRConsent(ConsentAction consentAction) override;
  engine::Routine OnAfterSDKsInitializedCoroutine(bool coldStart) override;
  engine::Routine OnBeforeLoadingStartedCoroutine(bool coldStart) override;
  engine::Routine OnAfterRCWaitedCoroutine(bool coldStart) override;
  void OnProgressChanged(int progress) override;
  void OnAfterLoad() override;

  // The bar's share shown now, 0 to 1.
  float ProgressFill() const;

  // Set by the loading-screen template.
  std::string hostManager;  // the host template's name
  engine::Handle<engine::GameObject> _logoLocalizeKvx;
  engine::Handle<engine::GameObject> _logoLocalizeKvxc;
  engine::Handle<engine::GameObject> _loadingText;
  engine::Handle<engine::Image> _loadingProgressImage;
  engine::Handle<engine::Text> _loadingProgressNumber;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _localProgressModificator = 1;
  float _sdkProgress = 0;
};
