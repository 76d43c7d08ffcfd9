// One card of the shop's daily strip: the free and video coins, the bonus hints sold for coins, or the third
// offer, each with its header, its item block, its control and the finished mark.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "DailyMeta/DailyShopResourceView.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/ResourceItem.h"

class ShopDailyCard : public engine::Component {
 public:
  // Builds a card under `slot`; `videoPlacement` names the placement of its rewarded-video control (empty for
  // a card without one).
  static ShopDailyCard& Build(engine::GameObject& slot, std::string_view videoPlacement);

  // The coins card: free coins until taken, then coins per video until `finished`.
  void InitCoins(bool freeCoinsReceived, bool finished, std::function<void()> onProductReceived);
  // The bonus card of the period's item (a ResourceItem name); a name outside the four hints leaves the
  // action button without an action.
  void InitInternal(std::string_view item, bool finished, std::function<void()> onProductReceived);
  // The third card: `quantity` of `item` for one video.
  void InitExternal(ResourceItem item, int quantity, bool finished, std::function<void()> onProductReceived);

  // Pays the coins claim from the action button, then reports it to the bundle.
  void ReceiveReward();
  // A video of the card's control completed: the coins card's video claim or the third card's offer; nothing
  // once the card is finished, so a late answer pays no claim beyond the period's.
  void OnRewardedVideoCompleted();
  // Sells `quantity` of `item` for `price` coins; nothing when the coins do not reach.
  void BuyResource(ResourceItem item, int price, int quantity, const std::function<void()>& onReceived);
  // The card is done for the period: its controls give way to the finished mark.
  void Finish();

  engine::Button& ActionButton() const { return *_appBuyButton; }
  engine::Button& VideoButton() const { return *_rewardedVideoButton; }
  bool Finished() const { return _finished->ActiveSelf(); }
  bool ActionShown() const { return _appBuyButton->gameObject().ActiveSelf(); }
  bool VideoShown() const { return _rewardedVideoButton->gameObject().ActiveSelf(); }
  const engine::Text& HeaderText() const { return *_headerText; }
  const engine::Text& PriceText() const { return *_coinsPrice; }
  const engine::Text& StickerText() const { return *_offerStickerText; }
  // The shown block's quantity text, empty when no block is shown.
  std::string ShownQuantity() const;

 private:
  DailyShopResourceView& Block(ResourceItem item);
  void ShowBlock(ResourceItem item, const std::string& quantity);

  engine::Handle<engine::Text> _headerText;
  engine::Handle<engine::GameObject> _offerSticker;
  engine::Handle<engine::Text> _offerStickerText;
  engine::Handle<engine::GameObject> _finished;
  DailyShopResourceView _coins;
  DailyShopResourceView _words;
  DailyShopResourceView _letters;
  DailyShopResourceView _rockets;
  DailyShopResourceView _specifiedLetters;
  engine::Handle<engine::Button> _rewardedVideoButton;
  engine::Handle<engine::Button> _appBuyButton;
  engine::Handle<engine::Text> _coinsPrice;
  engine::Handle<engine::GameObject> _freeCoinsTextGo;
  engine::Handle<engine::GameObject> _buyResourceByCoinsTextGo;
  std::function<void()> _onProductReceived;
  // What a completed video of this card pays.
  std::function<void()> _onVideoCompleted;
};
