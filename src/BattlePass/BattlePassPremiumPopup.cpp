// The premium popup's template and texts.
#include "BattlePass/BattlePassPremiumPopup.h"

#include <stdexcept>

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassTables.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Purchases.h"

namespace {

namespace pal = engine::palette;

// Offers the premium track of one pass, shows the coins that come with it and runs the purchase
// through the store. Register's builder lays out the widgets, and Show opens an instance and has
// Init fill in the pass's colours, texts and icon. UnlockClick starts the purchase; its answer
// pays the coins and hands the pass to the manager. The popup does not close itself at that point:
// it listens for the manager's purchase event from Awake on and hides when that arrives.
struct BattlePassPremiumPopupStatics {
  engine::Handle<BattlePassPremiumPopup> instance;
};

// The y is measured from the parent's top edge and is negative downwards, so texts placed in the
// header or the reward panel move along with it.
engine::Text& AddText(engine::GameObject& parent, std::string name, float y, engine::Vector2 size,
                      float fontSize) {
  engine::Text& text =
      engine::Widgets::CreateText(parent, std::move(name), "", {.fontSize = fontSize, .color = pal::kLetter});
  text.rectTransform().Place({0.5F, 1}, {0, y}, size);
  return text;
}

}  // namespace

void BattlePassPremiumPopup::Register() {
  // Show calls this each time, so the check keeps the template from being registered twice.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    engine::RectTransform& shade = engine::Widgets::CreateElement(root, "Shade");
    shade.Stretch();
    shade.gameObject().AddComponent<engine::Image>().SetColor(pal::Rgb(0x000000, 0.45F));
    auto& popup = root.AddComponent<BattlePassPremiumPopup>();
    engine::Image& panel = engine::Widgets::CreatePanel(root, "Panel", pal::kTile);
    panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {860, 1000});
    popup._backgroundImage = &panel;
    engine::GameObject& area = panel.gameObject();
    engine::Image& header = engine::Widgets::CreatePanel(area, "Header", pal::kYellow);
    header.rectTransform().Place({0.5F, 1}, {0, 0}, {860, 260});
    header.SetRaycastTarget(false);
    popup._backgroundHeaderImage = &header;
    // Measured from the header's top, the name takes 30 to 120 and the icon below it 135 to 245,
    // which fits the header's height of 260.
    popup._nameText = &AddText(header.gameObject(), "Name", -30, {560, 90}, 56);
    engine::RectTransform& icon = engine::Widgets::CreateElement(header.gameObject(), "Icon");
    icon.Place({0.5F, 1}, {0, -135}, {110, 110});
    popup._iconContent = &icon.gameObject();
    // The pass's light art and yellow header would swallow the default light circle.
    PopupLayout::AddCloseButton(area, pal::kCounter).OnClick().Subscribe(popup, [&popup] {
      popup.CloseClick();
    });

    engine::Image& reward = engine::Widgets::CreatePanel(area, "Reward", pal::kYellow);
    reward.rectTransform().Place({0.5F, 1}, {0, -300}, {760, 260});
    reward.SetRaycastTarget(false);
    popup._backgroundRewardImage = &reward;
    engine::Text& get = AddText(reward.gameObject(), "Get", -20, {700, 220}, 44);
    popup._getText = &get;
    popup._attentionText = &AddText(area, "Attention", -590, {760, 180}, 36);
    popup._attentionText->SetBold(false);

    engine::Button& unlock =
        PopupLayout::AddButton(area, "Unlock", "battle_pass_premium_unlock", 0, pal::kGreen);
    engine::RectTransform::Of(unlock.gameObject()).SetSizeDelta({560, 140});
    // The label keeps clear of the rounded ends; a longer one wraps instead of touching them.
    engine::RectTransform& label = PopupLayout::LabelOf(unlock).rectTransform();
    // The size is relative to the button the label stretches over: -60 leaves 560 - 60 = 500 units
    // of width, while the height stays as it was.
    label.SetSizeDelta({-60, label.SizeDelta().y});
    unlock.OnClick().Subscribe(popup, [&popup] { popup.UnlockClick(); });
  });
}

void BattlePassPremiumPopup::Show(std::string_view battlePassId) {
  Register();
  BattlePassPremiumPopup* popup = ShowInternal<BattlePassPremiumPopup>(kName);
  // No instance could be shown, so the one recorded earlier is left in place.
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<BattlePassPremiumPopupStatics>().instance = popup;
  try {
    popup->Init(battlePassId);
  } catch (const std::out_of_range& missing) {
    // Init may already have set colours and texts when the art lookup throws, so the popup is
    // hidden rather than left partly filled.
    Debugging::Console::LogError(
        "The battle pass \"" + std::string(battlePassId) +
        "\" has no table row or art, so its premium popup closes: " + missing.what());
    popup->HideInternal();
  }
}

BattlePassPremiumPopup* BattlePassPremiumPopup::Instance() {
  return engine::Process::Current().State<BattlePassPremiumPopupStatics>().instance.Get();
}

void BattlePassPremiumPopup::Awake() {
  // The handler ignores which pass was bought, so a purchase for any pass closes this popup. It is
  // tied to the component, not to Init, which keeps it to one subscription however often Init
  // runs.
  BattlePassManager::Instance().OnBattlePassPremiumPurchased().Subscribe(
      *this, [this](const std::string&) { HideInternal(); });
}

void BattlePassPremiumPopup::Init(std::string_view battlePassId) {
  _battlePassId = std::string(battlePassId);
  const plant::PlantsConfigManager* tables = BattlePassTables::Tables();
  // Thrown as std::out_of_range so that Show treats missing tables in the same way as a missing
  // row: it logs and hides.
  if (tables == nullptr) {
    throw std::out_of_range("the battle-pass tables are not loaded");
  }
  const plant::BattlePassConfig& config = tables->GetBattlePassConfig(_battlePassId);
  const plant::BattlePassColorsConfig& colors = tables->GetBattlePassColorsConfig(_battlePassId);
  _backgroundImage->SetColor(colors.RewardColor);
  _backgroundHeaderImage->SetColor(colors.RewardPremiumColor);
  _backgroundRewardImage->SetColor(colors.RewardPremiumColor);
  _nameText->SetText(engine::Localization::Translate(config.LocalizationKey));
  // The coin count is put into the translated message; it reads 0 when the remote gives no number.
  // UnlockClick reads the same key for the payment.
  _getText->SetText(engine::Localization::Format(
      kGetTerm, RCManager::GetInt(RCManagerKeys::BATTLE_PASS_PREMIUM_COINS_NUMBER, 0)));
  _attentionText->SetText(engine::Localization::Format(
      kAttentionTerm, engine::Localization::Translate(config.LocalizationBadgesKey)));
  const BattlePassAssetAsyncOperationArgs& art =
      BattlePassManager::Instance().GetBattlePassAsset(_battlePassId);
  // Without a loaded icon the popup still opens and the icon's place stays empty.
  if (const plant::PlantObjectTemplate* icon = art.RewardIconPrefabOperationHandle.Result) {
    if (engine::GameObject* copy = icon->Instantiate(_iconContent.Get())) {
      engine::RectTransform::Of(*copy).Stretch();
    }
  }
}

void BattlePassPremiumPopup::UnlockClick() {
  // Copied into a string of its own because the store may answer later, when another pass may have
  // been opened; the purchase stays with the pass chosen at the click.
  const std::string passId = BattlePassManager::Instance().GetBattlePassOpenedId(_battlePassId);
  std::string product = RCManager::GetString(RCManagerKeys::BATTLE_PASS_PREMIUM_PRODUCT_ID);
  if (product.empty()) {
    product = kProductId;
  }
  // The answer may come after the popup closed; a bought track is unlocked all the same, and the coins the
  // popup promised with it are paid.
  Purchases::Current().Buy(product, [passId](Purchases::Result result) {
    // Any other result changes nothing: no coins are paid, the track stays locked and the popup
    // stays open for another try.
    if (result == Purchases::Result::Purchased) {
      const int coins = RCManager::GetInt(RCManagerKeys::BATTLE_PASS_PREMIUM_COINS_NUMBER, 0);
      // A count of zero or less pays nothing, yet the track is still unlocked below.
      if (coins > 0) {
        DataManager::ChangeQuantity(ResourceItem::Coin, coins, kPremiumCoinsPurpose, false);
      }
      BattlePassManager::Instance().ProcessPremiumPurchase(passId);
    }
  });
}
