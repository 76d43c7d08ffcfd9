// The word-hint shop's goods and template.
#include "game/WordBonusShopDialog.h"

#include "core/RCManager.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/DataManager.h"

namespace {

// Configures the shared hint shop for word hints and keeps track of the dialog shown last. Show
// registers the template, obtains the dialog by name, publishes it in the process state and then
// runs its opening step.
struct WordBonusShopStatics {
  engine::Handle<WordBonusShopDialog> instance;
};

}  // namespace

WordBonusShopDialog::WordBonusShopDialog()
    : HintShopDialog({RCManager::WORD_BONUS_PRICE,
                      250,
                      {"N word", "N less 5 words", "N more 5 words"},
                      &DataManager::BuyWordBonus}) {}

void WordBonusShopDialog::Register() {
  // Show calls this each time, so a name already in the database is left as it is.
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
      Build(root, root.AddComponent<WordBonusShopDialog>(), "hint_shop_words_title");
    });
  }
}

WordBonusShopDialog* WordBonusShopDialog::Show() {
  Register();
  auto* dialog = BasePopup::ShowInternal<WordBonusShopDialog>(kName);
  // On failure the earlier published instance stays in place.
  if (dialog != nullptr) {
    engine::Process::Current().State<WordBonusShopStatics>().instance = dialog;
    dialog->ShowInternal();
  }
  return dialog;
}

WordBonusShopDialog* WordBonusShopDialog::Instance() {
  return engine::Process::Current().State<WordBonusShopStatics>().instance.Get();
}
