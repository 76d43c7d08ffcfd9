// The letter-hint shop's goods and template.
#include "game/BonusShopDialog.h"

#include "core/RCManager.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/DataManager.h"

namespace {

// Supplies the letter-hint price, goods and purchase call to the shared hint shop and keeps a
// handle to the popup last shown. Show registers the template itself, so no earlier call is
// needed, and the Contains test makes repeated registration harmless.
struct BonusShopStatics {
  engine::Handle<BonusShopDialog> instance;
};

}  // namespace

BonusShopDialog::BonusShopDialog()
    : HintShopDialog({RCManager::LETTER_BONUS_PRICE,
                      100,
                      {"N letter", "N less 5 letters", "N more 5 letters"},
                      &DataManager::BuyLetterBonus}) {}

void BonusShopDialog::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
      Build(root, root.AddComponent<BonusShopDialog>(), "hint_shop_letters_title");
    });
  }
}

BonusShopDialog* BonusShopDialog::Show() {
  Register();
  auto* dialog = BasePopup::ShowInternal<BonusShopDialog>(kName);
  if (dialog != nullptr) {
    // Stored only for a popup that was really made, so a failed Show leaves the earlier handle.
    engine::Process::Current().State<BonusShopStatics>().instance = dialog;
    dialog->ShowInternal();
  }
  return dialog;
}

BonusShopDialog* BonusShopDialog::Instance() {
  return engine::Process::Current().State<BonusShopStatics>().instance.Get();
}
