// The shop's daily strip: a period that turns at 03:00 local time (by default once a day), its countdown,
// and three cards: free and video coins, the period's bonus hints for coins, and one video offer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "DailyMeta/ShopDailyCard.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "lang/DateTime.h"
#include "shell/ResourceItem.h"
#include "shell/TimerText.h"

class ShopDailyBundle : public engine::Component {
 public:
  static constexpr std::string_view kCoinsVideoPlacement = "daily_shop";
  static constexpr std::string_view kExternalVideoPlacement = "daily_shop_external";
  static constexpr float kStripHeight = 600;

  // Fills the shop's strip `strip`: the period is checked (renewed when it ended) and the cards drawn.
  static ShopDailyBundle& Build(engine::GameObject& strip);

  // Raised when the coins state changed (a claim, a new period); it always has a listener.
  static engine::Event<>& OnFreeCoinsStatusChanged();

  // The stored period; a stored value that does not read takes its default (logged).
  static bool FreeDailyCoinsReceived();
  static void SetFreeDailyCoinsReceived(bool value);
  static int DailyShowRewardedVideoShowed();
  static void SetDailyShowRewardedVideoShowed(int value);
  static std::int64_t BundleTargetTimeTicks();
  static void SetBundleTargetTimeTicks(std::int64_t ticks);
  static bool InternalCardFinished();
  static void SetInternalCardFinished(bool value);
  static bool ExternalCardFinished();
  static void SetExternalCardFinished(bool value);
  static std::string InternalItem();
  static void SetInternalItem(std::string_view item);
  // Every video claim of the period is taken.
  static bool FreeCoinsCardFinished();

  // The period's end for a period starting at `now` (local): the next 03:00 boundary P hours on, moved on by
  // P hours until it lies after now.
  static lang::DateTime PeriodEnd(lang::DateTime now);
  // The edition's candidates of the bonus card, and the one drawn for the UTC date's day of the year.
  static ResourceItem BonusItemFor(lang::DateTime utcDate);
  // The third card's item: the edition's other candidate.
  static ResourceItem ExternalItemFor(ResourceItem bonusItem);
  // Renews the period when none is stored, it ended, or it ends further ahead than a period lasts.
  static bool RenewIfNeeded();

  void OnExternalOfferFinished();

  ShopDailyCard& FreeCoinsCard() const { return *_freeCoinsCard; }
  ShopDailyCard& InternalItemCard() const { return *_internalItemCard; }
  ShopDailyCard& ExternalItemCard() const { return *_externalItemCard; }
  const TimerText& Timer() const { return *_timerText; }

 protected:
  void Update() override;

 private:
  static void ResetPeriodFlags();
  static void RenewPeriod();
  void InitCards();
  void IncreaseDailyCoinsIteration();
  void OnInternalOfferFinished();

  engine::Handle<TimerText> _timerText;
  lang::DateTime _bundleTargetTime;
  engine::Handle<ShopDailyCard> _freeCoinsCard;
  engine::Handle<ShopDailyCard> _internalItemCard;
  engine::Handle<ShopDailyCard> _externalItemCard;
  std::int64_t _timerTimeSpanSeconds = 0;
  bool _timerShown = false;
};
