// What the letter-hint and word-hint shops share: 1, 3 and 9 hints at a price read once per show, bought
// with coins or, short of them, sending the player to the coin shop.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class HintShopDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::array<int, 3> kCounts{1, 3, 9};

  // Fills the texts from the price read now.
  void ShowInternal() override;
  // Buys kCounts[offer] hints, or opens the coin shop when the coins fall short; hides either way.
  void OnBuyClick(int offer);
  void OnOkClick() { HideInternal(); }

  int64_t Price() const { return price_; }
  std::string TitleText(int offer) const;
  std::string PriceText(int offer) const;

 protected:
  struct Goods {
    std::string_view priceKey;
    int defaultPrice;
    // The terms after the count: one, a few (under 5) and many (5 and more).
    std::array<std::string_view, 3> terms;
    void (*buy)(int count, int totalPrice);
  };
  explicit HintShopDialog(Goods goods) : goods_(goods) {}
  // The panel of a shop template under `root`: its title and a row per offer; binds them to `dialog`.
  static void Build(engine::GameObject& root, HintShopDialog& dialog, std::string_view titleTerm);

  engine::Handle<engine::Text> Bonus1TitleText;
  engine::Handle<engine::Text> Bonus1PriceText;
  engine::Handle<engine::Text> Bonus3TitleText;
  engine::Handle<engine::Text> Bonus3PriceText;
  engine::Handle<engine::Text> Bonus9TitleText;
  engine::Handle<engine::Text> Bonus9PriceText;

 private:
  // The remote price, or the table's default (logged) when it is no whole number from 0 to the int range.
  int64_t ReadPrice() const;
  engine::Text* Title(int offer) const;
  engine::Text* PriceLabel(int offer) const;

  Goods goods_;
  int64_t price_ = 0;
};
