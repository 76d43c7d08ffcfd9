// The piggy popup's template, its show and the payout.
#include "PiggyBank/PiggyBankPopup.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/Purchases.h"
#include "shell/ResourceAnimator.h"
#include "shell/pack/PacksDataManager.h"

namespace {

namespace pal = engine::palette;

// Sizes the bar's element and is also passed to the bar's Build, so the two agree: the half point
// lies at 310 and the full point at 620.
constexpr float kBarWidth = 620;

// State shared by all uses of the popup in one process: the handle behind Instance and the event
// that the menu button listens to.
struct PiggyBankPopupStatics {
  engine::Handle<PiggyBankPopup> instance;
  engine::Event<> statusUpdated;
  // Members initialise in declaration order, so statusUpdated has to stay above this one, which
  // subscribes to it.
  engine::Subscription idle = statusUpdated.Subscribe([] {});
};

PiggyBankPopupStatics& Statics() {
  return engine::Process::Current().State<PiggyBankPopupStatics>();
}

// Reads the capacity anew on each call, so the texts and the buy button follow a changed value
// even while the bar's points keep their cached one.
int Border() {
  return RCManager::GetInt(RCManagerKeys::PIG_COIN_BOARDER, 0);
}

}  // namespace

engine::Event<>& PiggyBankPopup::OnPiggyStatusUpdatedEvent() {
  return Statics().statusUpdated;
}

// Show calls this every time; the Contains check turns repeated calls into no-ops. The lambda
// builds the widgets, and Fill supplies the values that depend on the bank.
void PiggyBankPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1200, "piggy_title", "");
    auto& popup = root.AddComponent<PiggyBankPopup>();
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.Hide(); });

    engine::Image& pig = engine::Widgets::CreateImage(panel.panel, "Pig", "piggy");
    pig.rectTransform().Place({0.5F, 1}, {0, -180}, {240, 240});
    pig.SetRaycastTarget(false);
    popup._coinsSpawnPoint = &pig.rectTransform();

    engine::Image& coins = engine::Widgets::CreatePanel(panel.panel, "Coins", pal::kCounter, "pill");
    coins.rectTransform().Place({0.5F, 1}, {0, -450}, {320, 96});
    engine::Image& coin = engine::Widgets::CreateImage(coins.gameObject(), "Coin", "piggy_coin");
    coin.rectTransform().Place({0, 0.5F}, {12, 0}, {76, 76});
    engine::Text& amount = engine::Widgets::CreateText(
        coins.gameObject(), "Amount", "", {.fontSize = 54, .alignment = engine::TextAnchor::MiddleRight});
    amount.rectTransform().Stretch(100, 0, 32, 0);
    popup._coinsText = &amount;
    popup._coinsObject = &coins.gameObject();
    engine::Text& full =
        engine::Widgets::CreateText(panel.panel, "Full", engine::Localization::Translate("piggy_full"),
                                    {.fontSize = 60, .color = pal::kYellow});
    // Occupies the same spot as the coins pill. Fill activates exactly one of the two, so they
    // never overlap on screen.
    full.rectTransform().Place({0.5F, 1}, {0, -450}, {700, 96});
    popup._fullObject = &full.gameObject();

    engine::RectTransform& bar = engine::Widgets::CreateElement(panel.panel, "Bar");
    bar.Place({0.5F, 1}, {0, -600}, {kBarWidth, 80});
    // The bar's animation captures the address of the updater, so the updater must be in its final
    // place before UpdateProgressBar starts one. Build returns it with no animation running.
    popup._progressBar = PiggyBankProgressBarUpdater::Build(bar.gameObject(), kBarWidth);

    // Room for three lines of the longest message between the points' amounts and the button.
    panel.message.rectTransform().Place({0.5F, 0}, {0, 272}, {780, 190});
    popup._infoText = &panel.message;
    engine::Button& buy = PopupLayout::AddButton(panel.panel, "Buy", "", 0, pal::kGreen);
    engine::RectTransform::Of(buy.gameObject()).SetSizeDelta({700, 140});
    buy.OnClick().Subscribe(popup, [&popup] { popup.BuyClick(); });
    popup._buyButton = &buy;
    popup._buyButtonText = &PopupLayout::LabelOf(buy);
  });
}

// When ShowInternal yields no popup, nothing is recorded: no offer counter, no event and no change
// to the remembered instance.
void PiggyBankPopup::Show(bool isAutoOffer) {
  Register();
  PiggyBankPopup* popup = ShowInternal<PiggyBankPopup>(kName);
  if (popup == nullptr) {
    return;
  }
  Statics().instance = popup;
  popup->Fill(isAutoOffer);
}

PiggyBankPopup* PiggyBankPopup::Instance() {
  return Statics().instance.Get();
}

// Takes one reading of the capacity and the balance for the texts and the button. The bar reads
// its own values.
void PiggyBankPopup::Fill(bool isAutoOffer) {
  const int border = Border();
  const int c = DataManager::PiggyCoins();
  // The order matters: the points need their coin values before a target width can be computed,
  // and the bar must stand at its last shown width before it animates from there.
  _progressBar.InitProgressBarPoints();
  _progressBar.InitProgressBar();
  _progressBar.UpdateProgressBar();

  _coinsText->SetText(std::to_string(c));
  _fullObject->SetActive(c >= border);
  _coinsObject->SetActive(c < border);
  _buyButtonText->SetText(
      engine::Localization::Format("piggy_buy", engine::Localization::Translate("purchase_test_price")));
  // Integer division sets the threshold, so a capacity of 101 opens the purchase at 50. With a
  // capacity of 100, 30 coins give the empty text and a disabled button, 50 to 99 the half text
  // and 100 the full one.
  if (c < border / 2) {
    _buyButton->SetInteractable(false);
    _infoText->SetText(engine::Localization::Translate("piggy_info_empty"));
  } else {
    _infoText->SetText(engine::Localization::Translate(c < border ? "piggy_info_half" : "piggy_info_full"));
    _buyButton->SetInteractable(true);
  }
  if (c >= border) {
    DataManager::SetIsPiggyFullBankOfferShowed(true);
  }
  // Raised after the flag above is stored, because the menu button reads that flag in its handler
  // to choose the sticker's colour.
  OnPiggyStatusUpdatedEvent().Invoke();

  DataManager::SetPiggyOfferLastShowedLevel(PacksDataManager::LastAvailableGlobalLevelNumber());
  DataManager::SetPiggyOfferLastShowedDayOfYear(engine::Time::Now().DayOfYear());
  _isAutoOffer = isAutoOffer;
  // Counted before the event is sent, so offer_index includes this showing: a stored 4 is reported
  // as 5.
  DataManager::SetPiggyOfferShowed(DataManager::PiggyOfferShowed() + 1);
  AndroidIosFirebaseAnalyticsManager::SendEvent("shop_open_offer",
                                                {{"session_uuid", DataManager::GameSessionID()},
                                                 {"offer_index", DataManager::PiggyOfferShowed()},
                                                 {"offer_auto_index", DataManager::PiggyOfferShowedAuto()},
                                                 {"offer_type", isAutoOffer ? "auto" : "manually"},
                                                 {"buy_offer_name", "piggy_bank"}},
                                                true);
}

// The button is disabled until the store answers, so a second tap cannot start another purchase. A
// purchase leaves it disabled on the open popup; any other result enables it again if the bank is
// at least half full.
void PiggyBankPopup::BuyClick() {
  _buyButton->SetInteractable(false);
  // The callback looks the popup up through Instance instead of capturing this, since the player
  // may have closed it before the answer arrives.
  Purchases::Current().Buy(kProductId, [](Purchases::Result result) {
    PiggyBankPopup* popup = Instance();
    if (result == Purchases::Result::Purchased) {
      if (popup != nullptr) {
        popup->OnPiggyBankPurchased();
      } else {
        // Bought, but the popup closed while the store answered: the bank is paid out all the same.
        PayOut({0, 0});
        PiggyBankProgressBarUpdater::ResetStoredProgress();
        DataManager::SetIsPiggyFullBankOfferShowed(false);
        // Must come after PayOut, which reads the same balance as the number of coins to give.
        // Taking the balance away from itself leaves the bank empty.
        DataManager::ChangeQuantity(ResourceItem::PiggyCoin, -DataManager::PiggyCoins(), "piggy_bank_reset",
                                    false);
      }
      return;
    }
    if (popup != nullptr) {
      popup->_buyButton->SetInteractable(DataManager::PiggyCoins() >= Border() / 2);
    }
  });
}

// Performs the same steps as the branch for a closed popup in BuyClick, but flies the coins from
// the pig and also empties the visible bar. A change to one path usually belongs in the other.
void PiggyBankPopup::OnPiggyBankPurchased() {
  PayOut(Extentions::RectTransformExtensions::WorldCenter(*_coinsSpawnPoint));
  _progressBar.ResetProgress();
  DataManager::SetIsPiggyFullBankOfferShowed(false);
  // The balance is removed only now because PayOut above still needed it; earlier, the reward
  // would be computed from an empty bank.
  DataManager::ChangeQuantity(ResourceItem::PiggyCoin, -DataManager::PiggyCoins(), "piggy_bank_reset", false);
  _buyButton->SetInteractable(false);
}

// Pays one coin per piggy coin, so 120 in the bank give 120, but leaves emptying the bank to the
// caller. The callback captures nothing and therefore works without an open popup; its event
// refreshes the menu button.
void PiggyBankPopup::PayOut(engine::Vector2 from) {
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, DataManager::PiggyCoins(), from,
                                           "piggy_bank_reward", 0.1F, 2.5F,
                                           [] { OnPiggyStatusUpdatedEvent().Invoke(); });
}
