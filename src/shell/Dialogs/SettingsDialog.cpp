// The settings popup, its template and the sound slider's press counter.
#include "shell/Dialogs/SettingsDialog.h"

#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Localization.h"
#include "engine/PointerHandlers.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/UrlOpener.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/AudioMixerHelper.h"
#include "shell/Dialogs/LanguageSettingsDialog.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/Dialogs/SettingsDialogNeighbours.h"

namespace {

namespace pal = engine::palette;

// Builds the settings popup, loads the current values into it at each show and passes every slider
// change straight on to where the volume is kept, so OK has nothing to store and only hides. Show
// records the popup for Instance, then calls ShowInternal, which restarts the press count,
// attaches the press listener once, and sets the sliders and the language row. Beside that,
// presses on the sound slider are counted, and the tenth flips a stored override and tells the
// debug panel's gate about it.
struct SettingsStatics {
  engine::Handle<SettingsDialog> instance;
};

// Reports every press on its object, beside whatever else handles it there (the slider itself).
class PointerDownTrigger : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Event<>& OnDown() { return onDown_; }
  // The event data is ignored: where on the slider the press lands does not matter, only that it
  // happened.
  void OnPointerDown(engine::PointerEventData& /*data*/) override { onDown_.InvokeLoggingErrors(); }

 private:
  engine::Event<> onDown_;
};

engine::Slider& VolumeRow(engine::GameObject& panel, const char* name, const char* term, float y) {
  engine::Text& label =
      engine::Widgets::CreateText(panel, std::string(name) + " Label", engine::Localization::Translate(term),
                                  {.fontSize = 50, .alignment = engine::TextAnchor::MiddleLeft});
  label.rectTransform().Place({0.5F, 1}, {0, y}, {700, 80});
  engine::Slider& slider = engine::Widgets::CreateSlider(panel, name);
  // The slider lies 90 below its label: the music row has its label at -200 and its slider at
  // -290, which leaves room for the sound row's label at -380.
  engine::RectTransform::Of(slider.gameObject()).Place({0.5F, 1}, {0, y - 90}, {700, 48});
  return slider;
}

engine::Button& WideButton(engine::GameObject& panel, const char* name, const std::string& label, float y,
                           engine::Color color) {
  engine::Button& button = engine::Widgets::CreateButton(panel, name, label, {.color = color});
  engine::RectTransform::Of(button.gameObject()).Place({0.5F, 1}, {0, y}, {700, 140});
  return button;
}

}  // namespace

void SettingsDialog::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), BuildTemplate);
  }
}

void SettingsDialog::BuildTemplate(engine::GameObject& root) {
  engine::GameObject& body = PopupLayout::CreatePanel(root, 1380, "Settings", "").panel;
  // Added before the rows, because their subscriptions are made in its name and its handles are
  // filled along the way.
  auto& dialog = root.AddComponent<SettingsDialog>();

  engine::Slider& music = VolumeRow(body, "Music", "Music", -200);
  music.OnValueChanged().Subscribe(dialog, [](float value) { DataManager::SetMusicVolume(value); });
  dialog.musicSlider = &music;
  engine::Slider& sfx = VolumeRow(body, "Sound", "Sound", -380);
  // Sound goes through the mixer helper while music goes to DataManager; ShowInternal reads each
  // back from the same place.
  sfx.OnValueChanged().Subscribe(
      dialog, [](float value) { DialogUtil::AudioMixerHelper::Instance().SetSFXVolume(value); });
  dialog.sfxSlider = &sfx;

  // The label stays empty here, since ShowLanguage writes it at each show.
  engine::Button& language = WideButton(body, "Language", "", -590, pal::kChip);
  language.OnClick().Subscribe(dialog, [&dialog] { dialog.OnLanguagePressed(); });
  engine::Text& label = PopupLayout::LabelOf(language);
  // The inset of 230 keeps the text clear of the flag, which starts at 90 and is 96 wide, so it
  // ends at 186.
  label.rectTransform().Stretch(230, 0, 40, 0);
  label.SetAlignment(engine::TextAnchor::MiddleLeft);
  dialog.languageLabel = &label;
  // Entry i receives the flag of kLanguages[i], so this order must match that table and the array
  // in ShowLanguage. The loop runs to the table's size, so a new language needs an entry in both
  // arrays.
  engine::Handle<engine::GameObject>* icons[] = {&dialog.englishIcon, &dialog.russianIcon, &dialog.germanIcon,
                                                 &dialog.indonesianIcon, &dialog.portugueseIcon};
  for (std::size_t i = 0; i < LanguageSettingsDialog::kLanguages.size(); ++i) {
    engine::Image& flag = engine::Widgets::CreateImage(
        language.gameObject(), "Flag", std::string(LanguageSettingsDialog::kLanguages[i].flagSprite));
    // Lets a press on the flag reach the language button beneath it.
    flag.SetRaycastTarget(false);
    // All flags share one place; ShowLanguage leaves active only the one whose code is current.
    flag.rectTransform().Place({0, 0.5F}, {90, 4}, {96, 64});
    *icons[i] = &flag.gameObject();
  }

  engine::Button& profile =
      WideButton(body, "Profile", engine::Localization::Translate("Profile"), -760, pal::kViolet);
  profile.OnClick().Subscribe(dialog, [&dialog] { dialog.OnProfilePressed(); });
  engine::Button& privacy =
      WideButton(body, "Privacy", engine::Localization::Translate("Privacy policy"), -930, pal::kChip);
  privacy.OnClick().Subscribe(dialog, [&dialog] { dialog.OnPrivacyPolicyPressed(); });
  engine::Button& ok = PopupLayout::AddButton(body, "OK", "OK", 0, pal::kGreen);
  ok.OnClick().Subscribe(dialog, [&dialog] { dialog.OnOkPressed(); });
}

SettingsDialog* SettingsDialog::Show() {
  Register();
  SettingsDialog* dialog = ShowInternal<SettingsDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<SettingsStatics>().instance = dialog;
  // The pointer's own ShowInternal fills the popup; the templated call above only supplied the
  // object.
  dialog->ShowInternal();
  return dialog;
}

SettingsDialog* SettingsDialog::Instance() {
  return engine::Process::Current().State<SettingsStatics>().instance.Get();
}

std::string SettingsDialog::LanguageLabelText(std::string_view languageName) {
  // Without a separator find_first_of returns npos and substr keeps the whole name. "English, US"
  // becomes "English", while "English (US)" stays as it is.
  return std::string(languageName.substr(0, languageName.find_first_of(",-")));
}

void SettingsDialog::ShowInternal() {
  BaseView::ShowInternal();
  // Presses do not add up across shows: nine before closing and one after reopening leave the
  // count at 1.
  ResetSoundTapTracking();
  EnsureSoundSliderTapListener();
  // Set without notifying, or loading a stored volume would run the change handler and store it
  // again.
  musicSlider->SetValueWithoutNotify(DataManager::MusicVolume());
  sfxSlider->SetValueWithoutNotify(DialogUtil::AudioMixerHelper::Instance().GetSFXVolume());
  ShowLanguage();
}

void SettingsDialog::ShowLanguage() {
  const std::string code = engine::Localization::CurrentLanguageCode();
  engine::GameObject* icons[] = {EnglishIcon(), RussianIcon(), GermanIcon(), IndonesianIcon(),
                                 PortugueseIcon()};
  for (std::size_t i = 0; i < LanguageSettingsDialog::kLanguages.size(); ++i) {
    if (icons[i] != nullptr) {
      // A current code that matches no entry hides every flag; the label still shows the
      // language's name.
      icons[i]->SetActive(LanguageSettingsDialog::kLanguages[i].code == code);
    }
  }
  languageLabel->SetText(LanguageLabelText(engine::Localization::CurrentLanguageName()));
}

void SettingsDialog::OnLanguagePressed() {
  LanguageSettingsDialog::Show();
}

void SettingsDialog::OnProfilePressed() {
  // `true` gives the profile popup its save button; no callbacks are needed, as nothing here waits
  // for its result.
  ProfileDialog::Show(true, {}, {});
}

void SettingsDialog::OnPrivacyPolicyPressed() {
  engine::UrlOpener::OpenURL(RCManager::GetString(RCManagerKeys::PRIVACY_POLICY_LINK));
}

void SettingsDialog::EnsureSoundSliderTapListener() {
  // A second subscription would count each press twice, so five presses would do. Without a slider
  // the flag stays false and the next show tries again.
  if (_soundTapHandlerAttached || !sfxSlider) {
    return;
  }
  engine::GameObject& slider = sfxSlider->gameObject();
  // An existing trigger is reused, so the slider does not collect several of them.
  PointerDownTrigger* trigger = slider.GetComponent<PointerDownTrigger>();
  if (trigger == nullptr) {
    trigger = &slider.AddComponent<PointerDownTrigger>();
  }
  trigger->OnDown().Subscribe(*this, [this] { RegisterSoundSliderTap(); });
  _soundTapHandlerAttached = true;
}

void SettingsDialog::RegisterSoundSliderTap() {
  // Incremented before the comparison, so the tenth press itself flips the override. The count
  // then restarts, and ten more presses flip it back.
  if (++_soundSliderTapCount >= SoundTapsForDebugger) {
    ToggleDebugPanelManualOverride();
    _soundSliderTapCount = 0;
  }
}

void SettingsDialog::ToggleDebugPanelManualOverride() {
  // Starts from the stored value and not from a member, so the flip is right after a restart too.
  const bool enable = !IsDebugPanelManualOverrideEnabled();
  SetDebugPanelManualOverride(enable);
  Debugging::Console::Log(std::string("Debug panel manual override ") + (enable ? "enabled" : "disabled") +
                          " through sound slider presses");
}

bool SettingsDialog::IsDebugPanelManualOverrideEnabled() {
  // Only a stored 1 means enabled; a missing key reads as 0.
  return engine::Settings::Current().GetInt(DebugPanelManualOverrideKey, 0) == 1;
}

void SettingsDialog::SetDebugPanelManualOverride(bool enabled) {
  engine::Settings& store = engine::Settings::Current();
  store.SetInt(DebugPanelManualOverrideKey, enabled ? 1 : 0);
  // Saved before the gate is told, because the gate re-reads the stored value.
  store.Save();
  SettingsDialogNeighbours::Current().RequestManualOverrideRefresh(enabled);
}
