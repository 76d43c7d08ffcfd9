// A daily card's layout, its three kinds and their claims.
#include "DailyMeta/ShopDailyCard.h"

#include <array>

#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/ResourceAnimator.h"
#include "shell/RewardedVideo.h"

namespace {

namespace pal = engine::palette;

// Builds a daily card with the parts for all three kinds, then shows those that one kind needs.
// After Build, the strip calls InitCoins, InitInternal or InitExternal, and calls it again on the
// same card when the period renews. The action button leads to ReceiveReward or BuyResource, and a
// completed video runs _onVideoCompleted. Each path hands over the reward first and then calls
// _onProductReceived, through which the strip stores the claim. The card itself stores nothing
// about the period.
constexpr float kWidth = 300;
constexpr float kHeight = 420;

// Ties an item to its header text and to the remote keys for its quantity, unit price and
// discount.
struct BonusRow {
  ResourceItem item;
  std::string_view headerTerm;
  std::string_view quantityKey;
  std::string_view priceKey;
  std::string_view discountKey;
};

constexpr std::array<BonusRow, 4> kBonusRows{{
    {ResourceItem::Letter, "lamps_title", RCManagerKeys::DAILY_BUNDLE_LAMPS_COUNT,
     RCManagerKeys::LETTER_BONUS_PRICE, RCManagerKeys::DAILY_BUNDLE_LAMPS_DISCOUNT},
    {ResourceItem::Word, "wands_title", RCManagerKeys::DAILY_BUNDLE_WANDS_COUNT,
     RCManagerKeys::WORD_BONUS_PRICE, RCManagerKeys::DAILY_BUNDLE_WANDS_DISCOUNT},
    {ResourceItem::Rocket, "rockets_title", RCManagerKeys::DAILY_BUNDLE_ROCKETS_COUNT,
     RCManagerKeys::ROCKET_BONUS_PRICE, RCManagerKeys::DAILY_BUNDLE_ROCKETS_DISCOUNT},
    {ResourceItem::SpecifiedLetter, "keys_title", RCManagerKeys::DAILY_BUNDLE_KEYS_COUNT,
     RCManagerKeys::SPECIFIED_LETTER_BONUS_PRICE, RCManagerKeys::DAILY_BUNDLE_KEYS_DISCOUNT},
}};

// Matches the stored text form of an item. A null result means that no offer exists for the name,
// and InitInternal then wires no purchase.
const BonusRow* BonusRowOf(std::string_view itemName) {
  for (const BonusRow& row : kBonusRows) {
    if (ToString(row.item) == itemName) {
      return &row;
    }
  }
  return nullptr;
}

const BonusRow* BonusRowOf(ResourceItem item) {
  for (const BonusRow& row : kBonusRows) {
    if (row.item == item) {
      return &row;
    }
  }
  return nullptr;
}

int Remote(std::string_view key) {
  // The default is 0, so a quantity, price or discount without a remote value counts as none.
  return RCManager::GetInt(key, 0);
}

DailyShopResourceView AddBlock(engine::GameObject& card, std::string name, std::string sprite) {
  engine::RectTransform& block = engine::Widgets::CreateElement(card, std::move(name));
  // All five blocks take this same place on the card, and each starts hidden until ShowBlock turns
  // it on.
  block.Place({0.5F, 1}, {0, -76}, {260, 150});
  engine::Image& icon = engine::Widgets::CreateImage(block.gameObject(), "Icon", std::move(sprite));
  icon.rectTransform().Place({0.5F, 1}, {0, 0}, {100, 100});
  icon.SetRaycastTarget(false);
  engine::Text& count =
      engine::Widgets::CreateText(block.gameObject(), "Count", "", {.fontSize = 44, .wrap = false});
  count.rectTransform().Place({0.5F, 0}, {0, 0}, {260, 50});
  block.gameObject().SetActive(false);
  return {&block.gameObject(), &count};
}

engine::Button& AddControl(engine::GameObject& card, std::string name, engine::Color color) {
  engine::Button& button =
      engine::Widgets::CreateButton(card, std::move(name), "", {.color = color, .label = {.fontSize = 38}});
  // The action and video buttons and the finished mark share this spot, so the Init methods and
  // Finish switch them against each other.
  engine::RectTransform::Of(button.gameObject()).Place({0.5F, 0}, {0, 20}, {260, 110});
  return button;
}

engine::Text& LabelOf(engine::Button& button) {
  return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

}  // namespace

ShopDailyCard& ShopDailyCard::Build(engine::GameObject& slot, std::string_view videoPlacement) {
  engine::Image& panel = engine::Widgets::CreatePanel(slot, "Card", pal::kBoard);
  panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {kWidth, kHeight});
  panel.SetRaycastTarget(false);
  engine::GameObject& area = panel.gameObject();
  auto& card = area.AddComponent<ShopDailyCard>();
  engine::Text& header = engine::Widgets::CreateText(area, "Header", "", {.fontSize = 38, .wrap = false});
  header.rectTransform().Place({0.5F, 1}, {0, -16}, {280, 60});
  card._headerText = &header;

  card._coins = AddBlock(area, "Coins", "coin");
  card._letters = AddBlock(area, "Letters", "battlepasses/reward_letter");
  card._words = AddBlock(area, "Words", "battlepasses/reward_word");
  card._rockets = AddBlock(area, "Rockets", "battlepasses/reward_rocket");
  card._specifiedLetters = AddBlock(area, "Keys", "battlepasses/reward_key");

  engine::Image& sticker = engine::Widgets::CreatePanel(area, "Sticker", pal::kRed, "pill");
  // Ends at the card's edge, where the strip would cut the third card's, and holds the longest word for free.
  sticker.rectTransform().Place({1, 1}, {0, 12}, {200, 56});
  sticker.rectTransform().SetRotation(-12);
  sticker.SetRaycastTarget(false);
  engine::Text& stickerText =
      engine::Widgets::CreateText(sticker.gameObject(), "Label", "", {.fontSize = 30});
  stickerText.rectTransform().Stretch();
  card._offerSticker = &sticker.gameObject();
  card._offerStickerText = &stickerText;
  sticker.gameObject().SetActive(false);

  engine::Text& free =
      engine::Widgets::CreateText(area, "Free", engine::Localization::Translate("daily_free"),
                                  {.fontSize = 34, .color = pal::kGreen, .wrap = false});
  free.rectTransform().Place({0.5F, 0}, {0, 140}, {260, 46});
  card._freeCoinsTextGo = &free.gameObject();
  engine::RectTransform& priceRow = engine::Widgets::CreateElement(area, "Price");
  // The price row lies where the free label is, so the coins and video kinds hide it and the bonus
  // kind hides the label.
  priceRow.Place({0.5F, 0}, {0, 140}, {260, 46});
  engine::Image& coin = engine::Widgets::CreateImage(priceRow.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0.5F, 0.5F}, {-60, 0}, {46, 46});
  engine::Text& price = engine::Widgets::CreateText(
      priceRow.gameObject(), "Amount", "", {.fontSize = 38, .alignment = engine::TextAnchor::MiddleLeft});
  price.rectTransform().Place({0.5F, 0.5F}, {40, 0}, {130, 50});
  card._coinsPrice = &price;
  card._buyResourceByCoinsTextGo = &priceRow.gameObject();

  engine::Button& action = AddControl(area, "Action", pal::kGreen);
  card._appBuyButton = &action;
  engine::Button& video = AddControl(area, "Video", pal::kOrange);
  card._rewardedVideoButton = &video;
  // Starts hidden; InitCoins shows it once the free coins are taken, and InitExternal while its
  // offer is open.
  video.gameObject().SetActive(false);
  if (!videoPlacement.empty()) {
    // The callback holds a handle and not a reference, because a video can complete after the card
    // is gone; Get then gives null and nothing runs.
    const engine::Handle<ShopDailyCard> self(card);
    RewardedVideo::Current().Attach(video, videoPlacement,
                                    {.onReadyPress = {},
                                     .onCompleted =
                                         [self] {
                                           // _onVideoCompleted is looked up when the video
                                           // completes, so the one attachment made here serves
                                           // whatever the latest Init call has set.
                                           if (ShopDailyCard* owner = self.Get();
                                               owner && owner->_onVideoCompleted) {
                                             owner->_onVideoCompleted();
                                           }
                                         },
                                     .onInterrupted = {}});
  }

  engine::RectTransform& finished = engine::Widgets::CreateElement(area, "Finished");
  finished.Place({0.5F, 0}, {0, 20}, {260, 110});
  engine::Image& check = engine::Widgets::CreateImage(finished.gameObject(), "Check", "check");
  check.rectTransform().Place({0.5F, 0.5F}, {-80, 0}, {70, 70});
  engine::Text& done = engine::Widgets::CreateText(
      finished.gameObject(), "Label", engine::Localization::Translate("daily_taken"), {.fontSize = 36});
  done.rectTransform().Place({0.5F, 0.5F}, {40, 0}, {180, 80});
  card._finished = &finished.gameObject();
  finished.gameObject().SetActive(false);
  return card;
}

// An item without a block of its own falls to the coins block, in line with the coins title that
// InitExternal uses for an item without a row.
DailyShopResourceView& ShopDailyCard::Block(ResourceItem item) {
  switch (item) {
    case ResourceItem::Letter:
      return _letters;
    case ResourceItem::Word:
      return _words;
    case ResourceItem::Rocket:
      return _rockets;
    case ResourceItem::SpecifiedLetter:
      return _specifiedLetters;
    default:
      return _coins;
  }
}

void ShopDailyCard::ShowBlock(ResourceItem item, const std::string& quantity) {
  DailyShopResourceView& block = Block(item);
  block.resourceGo->SetActive(true);
  block.resourceCountText->SetText(quantity);
}

std::string ShopDailyCard::ShownQuantity() const {
  // Gives the text of the first active block in this order, or an empty string while none is
  // shown.
  for (const DailyShopResourceView* block : {&_coins, &_letters, &_words, &_rockets, &_specifiedLetters}) {
    if (block->resourceGo->ActiveSelf()) {
      return block->resourceCountText->GetText();
    }
  }
  return {};
}

// Draws one of three states: finished, free coins waiting, or videos waiting. The finished state
// is tested first and wins over the free coins flag.
void ShopDailyCard::InitCoins(bool freeCoinsReceived, bool finished,
                              std::function<void()> onProductReceived) {
  _onProductReceived = std::move(onProductReceived);
  // A video pays through the same method as the take button; the strip tells the two apart by its
  // stored flag.
  _onVideoCompleted = [this] { ReceiveReward(); };
  _buyResourceByCoinsTextGo->SetActive(false);
  ShowBlock(ResourceItem::Coin, "x" + std::to_string(Remote(RCManagerKeys::DAILY_BUNDLE_FREE_COINS_COUNT)));
  _headerText->SetText(engine::Localization::Translate("coins_title"));
  _freeCoinsTextGo->SetActive(!freeCoinsReceived && !finished);
  if (finished) {
    _appBuyButton->gameObject().SetActive(false);
    _rewardedVideoButton->gameObject().SetActive(false);
    _finished->SetActive(true);
    return;
  }
  _finished->SetActive(false);
  if (!freeCoinsReceived) {
    _rewardedVideoButton->gameObject().SetActive(false);
    _appBuyButton->gameObject().SetActive(true);
    LabelOf(*_appBuyButton).SetText(engine::Localization::Translate("daily_take"));
    // Cleared first because this method runs again on the same card for a new period, and a press
    // should reach one handler.
    _appBuyButton->OnClick().Clear();
    _appBuyButton->OnClick().Subscribe(*this, [this] { ReceiveReward(); });
  } else {
    _appBuyButton->gameObject().SetActive(false);
    // Showing it is enough: Build has attached the video and the callback is set above.
    _rewardedVideoButton->gameObject().SetActive(true);
  }
}

// Draws the bonus hints sold for coins. The price row needs no switching on here, since Build
// leaves it visible and only the other two kinds hide it.
void ShopDailyCard::InitInternal(std::string_view item, bool finished,
                                 std::function<void()> onProductReceived) {
  _onProductReceived = std::move(onProductReceived);
  _freeCoinsTextGo->SetActive(false);
  // Cleared before the name is looked up, so a name without a row leaves the button with no action
  // instead of an earlier period's offer.
  _appBuyButton->OnClick().Clear();
  _offerSticker->SetActive(true);
  if (const BonusRow* row = BonusRowOf(item)) {
    const int quantity = Remote(row->quantityKey);
    const int discount = Remote(row->discountKey);
    // Truncating divisions, so the price is a multiple of 5.
    const int price = quantity * Remote(row->priceKey) * (100 - discount) / 100 / 5 * 5;
    _headerText->SetText(engine::Localization::Translate(row->headerTerm));
    ShowBlock(row->item, "+" + std::to_string(quantity));
    _coinsPrice->SetText(std::to_string(price));
    LabelOf(*_appBuyButton).SetText(engine::Localization::Translate("daily_buy"));
    const ResourceItem bonus = row->item;
    // Price and quantity are captured by value, so a press buys exactly what the card shows even
    // if the remote values change in between.
    _appBuyButton->OnClick().Subscribe(
        *this, [this, bonus, price, quantity] { BuyResource(bonus, price, quantity, _onProductReceived); });
    _offerStickerText->SetText(engine::Localization::Format("sale", discount));
  }
  _finished->SetActive(finished);
  _appBuyButton->gameObject().SetActive(!finished);
}

// Draws the hints given for a video. The quantity comes from the caller, and the same number is
// both shown and credited.
void ShopDailyCard::InitExternal(ResourceItem item, int quantity, bool finished,
                                 std::function<void()> onProductReceived) {
  _onProductReceived = std::move(onProductReceived);
  _freeCoinsTextGo->SetActive(false);
  _buyResourceByCoinsTextGo->SetActive(false);
  _appBuyButton->gameObject().SetActive(false);
  const BonusRow* row = BonusRowOf(item);
  _headerText->SetText(engine::Localization::Translate(row != nullptr ? row->headerTerm : "coins_title"));
  ShowBlock(item, "+" + std::to_string(quantity));
  _offerSticker->SetActive(true);
  _offerStickerText->SetText(engine::Localization::Translate("daily_free"));
  // Set even when the card is finished; in that state the video button that leads here is hidden.
  _onVideoCompleted = [this, item, quantity] {
    // The hints are credited before the strip is told, so the claim is marked as taken only after
    // the item was given.
    DataManager::ChangeQuantity(item, quantity, "daily_shop_external_reward", false);
    if (_onProductReceived) {
      _onProductReceived();
    }
  };
  _finished->SetActive(finished);
  _rewardedVideoButton->gameObject().SetActive(!finished);
}

void ShopDailyCard::OnRewardedVideoCompleted() {
  // The finished mark doubles as the guard here: once it shows, a further call pays nothing.
  if (!_finished->ActiveSelf() && _onVideoCompleted) {
    _onVideoCompleted();
  }
}

void ShopDailyCard::ReceiveReward() {
  // The amount is read again at the claim. The animation starts from the action button's centre
  // for videos too, which fits because both buttons share one place.
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin,
                                           Remote(RCManagerKeys::DAILY_BUNDLE_FREE_COINS_COUNT),
                                           Extentions::RectTransformExtensions::WorldCenter(
                                               engine::RectTransform::Of(_appBuyButton->gameObject())),
                                           "daily_bundle", 0.1F, 2.5F);
  if (_onProductReceived) {
    _onProductReceived();
  }
}

void ShopDailyCard::BuyResource(ResourceItem item, int price, int quantity,
                                const std::function<void()>& onReceived) {
  // Too few coins end the purchase before anything changes, and the offer stays open. Having
  // exactly the price is enough.
  if (DataManager::Coins() < price) {
    return;
  }
  const std::string purpose = "daily_shop_bundle_" + ToString(item) + "_purchase";
  // Payment and item carry the same purpose text, so the two changes can be matched to one
  // purchase.
  DataManager::ChangeQuantity(ResourceItem::Coin, -price, purpose, false);
  DataManager::ChangeQuantity(item, quantity, purpose, false);
  if (onReceived) {
    onReceived();
  }
  // The strip's callback already finishes the card; this call covers a purchase made without a
  // callback, and repeating it sets the same state.
  Finish();
}

// Changes only what is visible. Keeping the card finished after a redraw depends on the flag or
// count that the strip stores.
void ShopDailyCard::Finish() {
  _rewardedVideoButton->gameObject().SetActive(false);
  _appBuyButton->gameObject().SetActive(false);
  _finished->SetActive(true);
}
