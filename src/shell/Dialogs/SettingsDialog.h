// The settings popup: music and sound volumes, the interface language (opening the language popup), the
// profile popup and the privacy policy. Ten presses on the sound slider flip the debug panel's override.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class SettingsDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "SettingsPopup";
  static constexpr int SoundTapsForDebugger = 10;
  static constexpr std::string_view DebugPanelManualOverrideKey = "DebugPanelManualOverride";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup with the stored volumes and the current language; valid until the popup is destroyed,
  // or nullptr.
  static SettingsDialog* Show();
  // The popup shown last, or nullptr.
  static SettingsDialog* Instance();
  // The language's name as the label shows it: up to (not including) its first ',' or '-'.
  static std::string LanguageLabelText(std::string_view languageName);

  using BasePopup::ShowInternal;
  std::string Name() const override { return std::string(kName); }
  // Screen hit, press count restarted, sliders set to the stored volumes without their change events, and the
  // language display.
  void ShowInternal() override;

  void OnOkPressed() { HideInternal(); }
  void OnLanguagePressed();
  void OnProfilePressed();
  // Opens the remote privacy-policy address in the browser; an address that is no https:// one is refused.
  void OnPrivacyPolicyPressed();

  void ResetSoundTapTracking() { _soundSliderTapCount = 0; }
  // Once per popup object: every press on the sound slider counts.
  void EnsureSoundSliderTapListener();
  void RegisterSoundSliderTap();
  void ToggleDebugPanelManualOverride();
  static bool IsDebugPanelManualOverrideEnabled();
  // Stores 1 or 0 and saves at once, then asks the debug panel's gate to refresh (opening it when enabled).
  static void SetDebugPanelManualOverride(bool enabled);
  int SoundSliderTapCount() const { return _soundSliderTapCount; }

  engine::Slider* MusicSlider() const { return musicSlider.Get(); }
  engine::Slider* SfxSlider() const { return sfxSlider.Get(); }
  engine::Text* LanguageLabel() const { return languageLabel.Get(); }
  engine::GameObject* EnglishIcon() const { return englishIcon.Get(); }
  engine::GameObject* RussianIcon() const { return russianIcon.Get(); }
  engine::GameObject* GermanIcon() const { return germanIcon.Get(); }
  engine::GameObject* IndonesianIcon() const { return indonesianIcon.Get(); }
  engine::GameObject* PortugueseIcon() const { return portugueseIcon.Get(); }

 private:
  static void BuildTemplate(engine::GameObject& root);
  void ShowLanguage();

  engine::Handle<engine::Slider> musicSlider;
  engine::Handle<engine::Slider> sfxSlider;
  engine::Handle<engine::GameObject> englishIcon;
  engine::Handle<engine::GameObject> russianIcon;
  engine::Handle<engine::GameObject> germanIcon;
  engine::Handle<engine::GameObject> indonesianIcon;
  engine::Handle<engine::GameObject> portugueseIcon;
  engine::Handle<engine::Text> languageLabel;
  int _soundSliderTapCount = 0;
  bool _soundTapHandlerAttached = false;
};
