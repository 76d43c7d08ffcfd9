// The language popup: picks one of the interface languages; applying a new one reloads the whole game in it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/DialogUtil/BasePopup.h"

// One interface language as the settings and language popups show it.
struct InterfaceLanguage {
  std::string_view code;
  std::string_view flagSprite;
  std::string_view ownName;  // in the language itself, whatever the current one
};

class LanguageSettingsDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "LanguageSettingsPopup";
  // The languages offered, in the order both popups list them.
  static constexpr std::array<InterfaceLanguage, 5> kLanguages{{
      {"en", "flag_en", "English"},
      {"ru", "flag_ru", "Русский"},
      {"de", "flag_de", "Deutsch"},
      {"id", "flag_id", "Bahasa Indonesia"},
      {"pt-BR", "flag_pt-BR", "Português"},
  }};
  // The scene whose load restarts the loading sequence.
  static constexpr std::string_view kLoadingSceneName = "LoadingScene";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup with the current language selected; valid until the popup is destroyed, or nullptr.
  static LanguageSettingsDialog* Show();
  // The popup shown last, or nullptr.
  static LanguageSettingsDialog* Instance();

  using BasePopup::ShowInternal;
  std::string Name() const override { return std::string(kName); }
  // Screen hit; selects the current language.
  void ShowInternal() override;

  // Selects `code` and redraws the marks; nothing is applied yet.
  void OnLanguageSelected(std::string_view code);
  // Hides when the selection is the current language; otherwise switches to it and loads the loading scene
  // as the only scene (once, however often it is pressed). Without a loading scene to reload with, the
  // language stays and the popup hides, with an error.
  void OnApplyPressed();
  // Hides without applying.
  void OnClosePressed() { HideInternal(); }

  const std::string& SelectedLangCode() const { return _selectedLangCode; }
  // The selection mark of each language of kLanguages, in order.
  engine::GameObject* SelectedImage(std::size_t language) const;

 private:
  static void BuildTemplate(engine::GameObject& root);
  void RedrawMarks();

  engine::Handle<engine::GameObject> englishLanguageSelectedImage;
  engine::Handle<engine::GameObject> russianLanguageSelectedImage;
  engine::Handle<engine::GameObject> germanLanguageSelectedImage;
  engine::Handle<engine::GameObject> indonesianLanguageSelectedImage;
  engine::Handle<engine::GameObject> portugueseLanguageSelectedImage;
  std::string _selectedLangCode;
  bool applying_ = false;
};
