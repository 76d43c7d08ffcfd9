// The hint shops' shared template, price and purchase.
#include "game/HintShopDialog.h"

#include <charconv>
#include <limits>

#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/FitLabelToWidth.h"

namespace {

namespace pal = engine::palette;

}  // namespace

// Builds one row per entry of kCounts and binds its labels and button by the offer index, which
// then ties the rest together. Each show reads the price once into price_ and fills the labels
// from it; a tap on a row's button charges from the same price_. A purchase goes through the buy
// function in goods_, so the shops differ only in that table and the title.
void HintShopDialog::Build(engine::GameObject& root, HintShopDialog& dialog, std::string_view titleTerm) {
  PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1100, titleTerm, {});
  panel.message.gameObject().SetActive(false);
  // Both arrays must follow the order of kCounts, since one index picks the count, the title and
  // the price.
  std::array<engine::Handle<engine::Text>*, 3> titles{&dialog.Bonus1TitleText, &dialog.Bonus3TitleText,
                                                      &dialog.Bonus9TitleText};
  std::array<engine::Handle<engine::Text>*, 3> prices{&dialog.Bonus1PriceText, &dialog.Bonus3PriceText,
                                                      &dialog.Bonus9PriceText};
  for (int offer = 0; offer < static_cast<int>(kCounts.size()); ++offer) {
    const auto index = static_cast<std::size_t>(offer);
    engine::Image& row = engine::Widgets::CreatePanel(panel.panel, "Offer" + std::to_string(kCounts[index]),
                                                      pal::kChip, "pill");
    // Rows step down by 190 with a height of 160, leaving gaps of 30: the offers sit at -280, -470
    // and -660.
    row.rectTransform().Place({0.5F, 1}, {0, -280 - 190 * static_cast<float>(offer)}, {780, 160});
    engine::Text& title = engine::Widgets::CreateText(
        row.gameObject(), "Title", "", {.fontSize = 48, .alignment = engine::TextAnchor::MiddleLeft});
    // A placed element's pivot is its anchor: the title runs from the row's left end, the button ends at
    // its right end, and the two keep apart.
    title.rectTransform().Place({0, 0.5F}, {40, 0}, {440, 120});
    FitLabelToWidth::AddTo(title);
    engine::Button& buy = engine::Widgets::CreateButton(row.gameObject(), "Buy", "",
                                                        {.color = pal::kGreen, .label = {.fontSize = 44}});
    engine::RectTransform::Of(buy.gameObject()).Place({1, 0.5F}, {-20, 0}, {260, 120});
    // The offer index is captured by value because the loop variable is gone by the time of a tap.
    buy.OnClick().Subscribe(dialog, [&dialog, offer] { dialog.OnBuyClick(offer); });
    *titles[index] = &title;
    *prices[index] = &PopupLayout::LabelOf(buy);
  }
  engine::Button& ok = PopupLayout::AddButton(panel.panel, "Ok", {}, 0);
  PopupLayout::LabelOf(ok).SetText("OK");
  ok.OnClick().Subscribe(dialog, [&dialog] { dialog.OnOkClick(); });
}

// Accepts the remote text only if all of it is one number. "50" gives 50; "50a" stops before the
// end, an empty text fails to parse and "-5" is negative, so these three give the default price.
int64_t HintShopDialog::ReadPrice() const {
  const std::string text = RCManager::GetString(goods_.priceKey);
  int64_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > std::numeric_limits<int>::max()) {
    Debugging::Console::LogWarning("The remote " + std::string(goods_.priceKey) + " \"" + text +
                                   "\" is no price; the hint shop asks " +
                                   std::to_string(goods_.defaultPrice));
    return goods_.defaultPrice;
  }
  return value;
}

void HintShopDialog::ShowInternal() {
  BasePopup::ShowInternal();
  // Kept until the next show, so the cost charged matches the price on the button even if the
  // remote value changes meanwhile.
  price_ = ReadPrice();
  for (int offer = 0; offer < static_cast<int>(kCounts.size()); ++offer) {
    const int count = kCounts[static_cast<std::size_t>(offer)];
    // The counts 1, 3 and 9 pick terms 0, 1 and 2.
    const std::string_view term = goods_.terms[count == 1 ? 0 : (count < 5 ? 1 : 2)];
    if (engine::Text* title = Title(offer)) {
      title->SetText(std::to_string(count) + " " + engine::Localization::Translate(term));
    }
    if (engine::Text* label = PriceLabel(offer)) {
      // At a price of 50 the rows ask 50, 150 and 450. The product is 64-bit, so nine times the
      // largest accepted price does not overflow.
      label->SetText(std::to_string(count * price_));
    }
  }
}

void HintShopDialog::OnBuyClick(int offer) {
  // An index outside 0 to 2 throws here, before any coins are compared.
  const int count = kCounts.at(static_cast<std::size_t>(offer));
  const int64_t cost = count * price_;
  // The cost never passes the coins when bought, so it fits the purchase's integer.
  if (DataManager::Coins() < cost) {
    ShopDialog::Show();
  } else {
    goods_.buy(count, static_cast<int>(cost));
  }
  HideInternal();
}

engine::Text* HintShopDialog::Title(int offer) const {
  return std::array{Bonus1TitleText.Get(), Bonus3TitleText.Get(), Bonus9TitleText.Get()}.at(
      static_cast<std::size_t>(offer));
}

engine::Text* HintShopDialog::PriceLabel(int offer) const {
  return std::array{Bonus1PriceText.Get(), Bonus3PriceText.Get(), Bonus9PriceText.Get()}.at(
      static_cast<std::size_t>(offer));
}

// A label that is missing or already destroyed reads as an empty text.
std::string HintShopDialog::TitleText(int offer) const {
  const engine::Text* title = Title(offer);
  return title != nullptr ? title->GetText() : std::string();
}

std::string HintShopDialog::PriceText(int offer) const {
  const engine::Text* label = PriceLabel(offer);
  return label != nullptr ? label->GetText() : std::string();
}
