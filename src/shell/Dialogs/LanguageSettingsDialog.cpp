// The language popup and its template.
#include "shell/Dialogs/LanguageSettingsDialog.h"

#include "core/Console.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/Widgets.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

namespace pal = engine::palette;

// Lets the player pick an interface language and restarts the loading sequence in it. The template
// makes one row per entry of kLanguages; a tap on a row only changes _selectedLangCode and redraws
// the marks. Apply compares that selection with the current language and, when they differ,
// switches the language and loads the loading scene. Rows, marks and languages are matched by
// index, so their orders must agree.
struct LanguageStatics {
  engine::Handle<LanguageSettingsDialog> instance;
};

constexpr float kRowHeight = 140;
constexpr float kRowGap = 24;

}  // namespace

void LanguageSettingsDialog::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), BuildTemplate);
  }
}

void LanguageSettingsDialog::BuildTemplate(engine::GameObject& root) {
  engine::GameObject& panel = PopupLayout::CreatePanel(root, 1340, "Language", "").panel;
  auto& dialog = root.AddComponent<LanguageSettingsDialog>();
  PopupLayout::AddCloseButton(panel).OnClick().Subscribe(dialog, [&dialog] { dialog.OnClosePressed(); });

  // Same order and length as kLanguages, since the loop below writes marks[i] for language i. A
  // new language needs its own handle, an entry here and one in SelectedImage.
  engine::Handle<engine::GameObject>* marks[] = {
      &dialog.englishLanguageSelectedImage, &dialog.russianLanguageSelectedImage,
      &dialog.germanLanguageSelectedImage, &dialog.indonesianLanguageSelectedImage,
      &dialog.portugueseLanguageSelectedImage};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const InterfaceLanguage& language = kLanguages[i];
    engine::Button& row = engine::Widgets::CreateButton(
        panel, std::string(language.code), "",
        {.sprite = "pill", .color = pal::kChip, .label = {.alignment = engine::TextAnchor::MiddleLeft}});
    // Rows are 140 + 24 = 164 units apart: the first sits at -240, the second at -404 and the
    // fifth at -896, within the panel's 1340.
    const float y = -240 - static_cast<float>(i) * (kRowHeight + kRowGap);
    engine::RectTransform::Of(row.gameObject()).Place({0.5F, 1}, {0, y}, {760, kRowHeight});
    engine::Text& label = PopupLayout::LabelOf(row);
    label.SetText(std::string(language.ownName));
    label.rectTransform().Stretch(230, 0, 100, 0);
    engine::Image& flag =
        engine::Widgets::CreateImage(row.gameObject(), "Flag", std::string(language.flagSprite));
    flag.SetRaycastTarget(false);
    flag.rectTransform().Place({0, 0.5F}, {100, 0}, {96, 64});
    engine::Image& mark = engine::Widgets::CreateImage(row.gameObject(), "Selected", "check");
    mark.SetRaycastTarget(false);
    mark.rectTransform().Place({1, 0.5F}, {-70, 0}, {72, 72});
    *marks[i] = &mark.gameObject();
    // The code is captured as a view by value; it points at a string literal in kLanguages, so it
    // outlives the loop and the popup.
    row.OnClick().Subscribe(dialog, [&dialog, code = language.code] { dialog.OnLanguageSelected(code); });
  }

  PopupLayout::AddButton(panel, "Apply", "Apply", 0, pal::kGreen).OnClick().Subscribe(dialog, [&dialog] {
    dialog.OnApplyPressed();
  });
}

LanguageSettingsDialog* LanguageSettingsDialog::Show() {
  Register();
  LanguageSettingsDialog* dialog = ShowInternal<LanguageSettingsDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<LanguageStatics>().instance = dialog;
  dialog->ShowInternal();
  return dialog;
}

LanguageSettingsDialog* LanguageSettingsDialog::Instance() {
  return engine::Process::Current().State<LanguageStatics>().instance.Get();
}

// Every show starts again from the current language, so a choice that was tapped but not applied
// is dropped. If the current code is not in kLanguages, no row is marked.
void LanguageSettingsDialog::ShowInternal() {
  BaseView::ShowInternal();
  _selectedLangCode = engine::Localization::CurrentLanguageCode();
  RedrawMarks();
}

// An index past the last language gives nullptr, as does a mark that no longer exists; RedrawMarks
// skips both.
engine::GameObject* LanguageSettingsDialog::SelectedImage(std::size_t language) const {
  const engine::Handle<engine::GameObject>* marks[] = {
      &englishLanguageSelectedImage, &russianLanguageSelectedImage, &germanLanguageSelectedImage,
      &indonesianLanguageSelectedImage, &portugueseLanguageSelectedImage};
  return language < kLanguages.size() ? marks[language]->Get() : nullptr;
}

void LanguageSettingsDialog::OnLanguageSelected(std::string_view code) {
  _selectedLangCode = std::string(code);
  RedrawMarks();
}

// Sets every mark, not just the changed one, so the old selection is cleared in the same pass:
// with "de" selected, index 2 turns on and the other four turn off.
void LanguageSettingsDialog::RedrawMarks() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (engine::GameObject* mark = SelectedImage(i)) {
      mark->SetActive(kLanguages[i].code == _selectedLangCode);
    }
  }
}

// The order of the checks matters: the language is changed only after the loading scene is known
// to exist, and the reload is queued only after the change succeeded. Each early exit that hides
// the popup leaves the language as it was.
void LanguageSettingsDialog::OnApplyPressed() {
  if (applying_) {
    return;
  }
  if (_selectedLangCode == engine::Localization::CurrentLanguageCode()) {
    HideInternal();
    return;
  }
  // Switching without the reload would leave the words, packs and screens in the old language.
  if (!engine::SceneManager::IsRegistered(kLoadingSceneName)) {
    Debugging::Console::LogError("No scene " + std::string(kLoadingSceneName) +
                                 " to reload the game with; the language stays " +
                                 engine::Localization::CurrentLanguageCode());
    HideInternal();
    return;
  }
  if (!engine::Localization::SetCurrentLanguageCode(_selectedLangCode)) {
    HideInternal();
    return;
  }
  // A second load queued in the same frame would run the loading sequence twice over.
  applying_ = true;
  Debugging::Console::Log("Interface language changed to " + _selectedLangCode + "; reloading");
  engine::SceneManager::LoadScene(std::string(kLoadingSceneName));
}
