// The gift button and the daily gift's rule.
#include "DailyMeta/GiftButton.h"

#include <algorithm>
#include <cstdint>

#include "core/QV/DateHelper.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"

// Builds the gift button and pays coins by comparing today's day number with the last rewarded
// one. A press goes through OnClick to GiveDailyRewardIfNeeded, which picks the amount from
// DAILY_REWARDS, stores the day and the run's length, credits the coins and shows a message. The
// state lives in DataManager, so the static method needs no button.
GiftButton& GiftButton::Build(engine::GameObject& slot) {
  auto& gift = slot.AddComponent<GiftButton>();
  engine::Image& face = engine::Widgets::CreatePanel(slot, "Gift", engine::palette::kWhite, "button");
  face.rectTransform().Stretch();
  face.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(gift, [&gift] { gift.OnClick(); });
  engine::Image& icon = engine::Widgets::CreateImage(face.gameObject(), "Icon", "gift");
  icon.rectTransform().Place({0.5F, 0.5F}, {0, 6}, {110, 110});
  icon.SetRaycastTarget(false);
  return gift;
}

void GiftButton::OnClick() {
  GiveDailyRewardIfNeeded();
}

void GiftButton::GiveDailyRewardIfNeeded() {
  const auto& rewards = DataManager::DAILY_REWARDS;
  const int last = static_cast<int>(rewards.size()) - 1;
  const int d = DateHelper::BorderedDayNumberFrom1970();
  const int previous = DataManager::LastDailyRewardedDay();
  // A stored run below 0 indexes nothing; it counts as a new run.
  const int q = std::clamp(DataManager::DailyRewardedSequence(), 0, last);
  // In 64 bits, so that no stored day makes the difference overflow.
  const std::int64_t gap = static_cast<std::int64_t>(d) - previous;
  // An amount left at 0 means nothing is due. On the day of a payment the run has already moved
  // on, so rewards[q] is tomorrow's gift.
  int amount = 0;
  int next = rewards[q];
  // A missed day restarts the run: last day 100 and today 102 give a gap of 2 and pay the first
  // reward. The table needs at least two entries here.
  if (gap > 1) {
    DataManager::SetDailyRewardedSequence(0);
    amount = rewards[0];
    next = rewards[1];
  } else if (gap == 1) {
    amount = rewards[q];
    next = rewards[std::min(q + 1, last)];
  } else if (gap < 0) {
    next = rewards[std::min(q + 1, last)];
  }
  if (amount > 0) {
    DataManager::SetLastDailyRewardedDay(d);
    // The run counts on past the end of the table; the clamp above then keeps choosing the last
    // reward.
    DataManager::SetDailyRewardedSequence(DataManager::DailyRewardedSequence() + 1);
    DataManager::ChangeQuantity(ResourceItem::Coin, amount, "gift_coins_received", false);
    MessageDialog::Show(engine::Localization::Format("N coins reward", amount),
                        engine::Localization::Format("Come back tomorrow to get N coins", next));
    return;
  }
  MessageDialog::Show(engine::Localization::Translate("Already rewarded"),
                      engine::Localization::Format("Already rewarded message", next));
}
