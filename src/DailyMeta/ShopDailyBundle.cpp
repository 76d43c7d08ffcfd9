// The daily strip's period, its stored state, its countdown and its cards.
#include "DailyMeta/ShopDailyBundle.h"

#include <array>
#include <optional>

#include "DailyMeta/ShopDailyCard.h"
#include "GameMode/GameModeSettings.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/LayoutElement.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "lang/Math.h"
#include "lang/Random.h"
#include "shell/StoredValue.h"

namespace {

namespace pal = engine::palette;

// Keeps the daily period in the settings and shows it as three cards with a countdown. Build lays
// out the strip, renews the period if needed and then draws the cards from the stored values;
// Update runs the countdown and, once it falls below zero, renews and redraws. A claim on a card
// comes back through the callback given in InitCards, which stores the result and marks the card
// finished when nothing is left on it. Changes of the coins state also raise an event, which
// DailyBundleView follows.
constexpr std::string_view kTargetTimeKey = "daily_shop_target_time";
constexpr std::string_view kFreeCoinsReceivedKey = "free_daily_coins_received";
constexpr std::string_view kRewardedShowedKey = "daily_shop_rewarded_showed";
constexpr std::string_view kInternalKey = "daily_shop_internal";
constexpr std::string_view kExternalKey = "daily_shop_external";
constexpr std::string_view kInternalItemKey = "daily_shop_internal_item";

struct ShopDailyBundleStatics {
  engine::Event<> freeCoinsStatusChanged;
  // Declared after the event because its initializer subscribes to it; the empty listener stays
  // for as long as this state lives.
  engine::Subscription idle = freeCoinsStatusChanged.Subscribe([] {});
};

engine::Settings& Store() {
  return engine::Settings::Current();
}

// Period hours; a period of none or less reads as a day, so no period is over as it begins.
int PeriodHours() {
  const int hours = RCManager::GetInt(RCManagerKeys::DAILY_BUNDLE_PERIOD, 0);
  return hours > 0 ? hours : 24;
}

// Both modes offer exactly two items with Letter first. ExternalItemFor relies on there being two,
// and InitCards falls back on the first.
std::array<ResourceItem, 2> Candidates() {
  if (GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn) {
    return {ResourceItem::Letter, ResourceItem::Word};
  }
  return {ResourceItem::Letter, ResourceItem::Rocket};
}

int ExternalQuantity(ResourceItem item) {
  switch (item) {
    case ResourceItem::Letter:
      return RCManager::GetInt(RCManagerKeys::DAILY_BUNDLE_LAMPS_COUNT, 0);
    case ResourceItem::Word:
      return RCManager::GetInt(RCManagerKeys::DAILY_BUNDLE_WANDS_COUNT, 0);
    case ResourceItem::Rocket:
      return RCManager::GetInt(RCManagerKeys::DAILY_BUNDLE_ROCKETS_COUNT, 0);
    default:
      return RCManager::GetInt(RCManagerKeys::DAILY_BUNDLE_KEYS_COUNT, 0);
  }
}

// The hint a stored name stands for, among those the bonus card can sell.
std::optional<ResourceItem> HintNamed(std::string_view name) {
  // These are the same four items as the rows of the card's bonus table, so a name found here also
  // has an offer there.
  for (ResourceItem item :
       {ResourceItem::Letter, ResourceItem::Word, ResourceItem::Rocket, ResourceItem::SpecifiedLetter}) {
    if (ToString(item) == name) {
      return item;
    }
  }
  return std::nullopt;
}

}  // namespace

engine::Event<>& ShopDailyBundle::OnFreeCoinsStatusChanged() {
  return engine::Process::Current().State<ShopDailyBundleStatics>().freeCoinsStatusChanged;
}

bool ShopDailyBundle::FreeDailyCoinsReceived() {
  return StoredValue::Bool(kFreeCoinsReceivedKey, false, "daily free coins flag");
}
void ShopDailyBundle::SetFreeDailyCoinsReceived(bool value) {
  Store().SetBool(kFreeCoinsReceivedKey, value);
}
int ShopDailyBundle::DailyShowRewardedVideoShowed() {
  return StoredValue::Int(kRewardedShowedKey, 0, "daily video coins count");
}
void ShopDailyBundle::SetDailyShowRewardedVideoShowed(int value) {
  Store().SetInt(kRewardedShowedKey, value);
}
std::int64_t ShopDailyBundle::BundleTargetTimeTicks() {
  return StoredValue::Long(kTargetTimeKey, 0, "daily bundle period end");
}
void ShopDailyBundle::SetBundleTargetTimeTicks(std::int64_t ticks) {
  Store().SetLong(kTargetTimeKey, ticks);
}
bool ShopDailyBundle::InternalCardFinished() {
  return StoredValue::Bool(kInternalKey, false, "daily bonus card flag");
}
void ShopDailyBundle::SetInternalCardFinished(bool value) {
  Store().SetBool(kInternalKey, value);
}
bool ShopDailyBundle::ExternalCardFinished() {
  return StoredValue::Bool(kExternalKey, false, "daily third card flag");
}
void ShopDailyBundle::SetExternalCardFinished(bool value) {
  Store().SetBool(kExternalKey, value);
}
std::string ShopDailyBundle::InternalItem() {
  return StoredValue::Text(kInternalItemKey, "", "daily bonus item");
}
void ShopDailyBundle::SetInternalItem(std::string_view item) {
  Store().SetString(kInternalItemKey, item);
}
bool ShopDailyBundle::FreeCoinsCardFinished() {
  // At or above the limit, so a remote limit lowered during a period still ends the video claims.
  return DailyShowRewardedVideoShowed() >=
         RCManager::GetInt(RCManagerKeys::DAILY_BUNDLE_REWARDED_VIDEOS_COUNT, 0);
}

lang::DateTime ShopDailyBundle::PeriodEnd(lang::DateTime now) {
  const int p = PeriodHours();
  // Before 03:00 the count starts from yesterday's 03:00, otherwise from today's. With 24 hours,
  // 02:00 gives 03:00 today and 10:00 gives 03:00 tomorrow.
  lang::DateTime end = now.Date().AddHours(now.Hour() < 3 ? p - 21 : p + 3);
  // Short periods can need several steps: with 8 hours at 20:00 the first end is 11:00, then
  // 19:00, then 03:00 tomorrow. PeriodHours is at least 1, so the loop always moves forward.
  while (end <= now) {
    end = end.AddHours(p);
  }
  return end;
}

ResourceItem ShopDailyBundle::BonusItemFor(lang::DateTime utcDate) {
  const std::array<ResourceItem, 2> candidates = Candidates();
  // The day of the year is the seed, so renewals on the same UTC date in the same mode draw the
  // same item.
  lang::Random random(utcDate.DayOfYear());
  return candidates[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(candidates.size())))];
}

ResourceItem ShopDailyBundle::ExternalItemFor(ResourceItem bonusItem) {
  const std::array<ResourceItem, 2> candidates = Candidates();
  // A bonus item that is not the first candidate gives the first one, so the result is a candidate
  // for every input.
  return bonusItem == candidates[0] ? candidates[1] : candidates[0];
}

void ShopDailyBundle::ResetPeriodFlags() {
  SetInternalCardFinished(false);
  SetExternalCardFinished(false);
  SetFreeDailyCoinsReceived(false);
  SetDailyShowRewardedVideoShowed(0);
  // Raised after all four values are cleared, so that listeners, which read the stored state, see
  // the coins waiting again.
  OnFreeCoinsStatusChanged().Invoke();
}

// Writes only the settings. A strip already on screen must call InitCards afterwards to take over
// the new end and redraw its cards. The end follows local time, while the item follows the UTC
// date.
void ShopDailyBundle::RenewPeriod() {
  ResetPeriodFlags();
  SetBundleTargetTimeTicks(PeriodEnd(engine::Time::Now()).Ticks());
  SetInternalItem(ToString(BonusItemFor(engine::Time::UtcNow())));
}

bool ShopDailyBundle::RenewIfNeeded() {
  const std::int64_t ticks = BundleTargetTimeTicks();
  const lang::DateTime now = engine::Time::Now();
  // The range is checked on the raw ticks first, so that no DateTime is built from a missing or
  // impossible value.
  bool renew = ticks <= 0 || ticks > lang::DateTime::MaxTicks;
  if (!renew) {
    const lang::DateTime end(ticks);
    // An end further ahead than a whole period means the clock went back: that period cannot be trusted.
    renew = end < now || end > now.AddHours(PeriodHours());
  }
  if (renew) {
    RenewPeriod();
  }
  return renew;
}

ShopDailyBundle& ShopDailyBundle::Build(engine::GameObject& strip) {
  auto& bundle = strip.AddComponent<ShopDailyBundle>();
  if (auto* row = strip.GetComponent<engine::LayoutElement>()) {
    row->SetPreferredSize(1, kStripHeight);
  }
  engine::Image& timerChip = engine::Widgets::CreatePanel(strip, "Timer", pal::kCounter, "pill");
  timerChip.rectTransform().Place({1, 1}, {-30, -40}, {260, 64});
  timerChip.SetRaycastTarget(false);
  engine::Text& timerLabel =
      engine::Widgets::CreateText(timerChip.gameObject(), "Label", "", {.fontSize = 34});
  timerLabel.rectTransform().Stretch();
  auto& timer = timerChip.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&timerLabel);
  timer.SetTimerType(TimerText::TimerType::Numeric);
  bundle._timerText = &timer;

  // The middle card has no placement because it sells for coins; an empty one makes the card's
  // Build attach no video.
  const std::array<std::string_view, 3> placements{kCoinsVideoPlacement, "", kExternalVideoPlacement};
  std::array<ShopDailyCard*, 3> cards{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::RectTransform& slot = engine::Widgets::CreateElement(strip, "Card " + std::to_string(i));
    // The centres lie at -320, 0 and 320, so cards 300 wide stand 20 apart.
    slot.Place({0.5F, 0}, {(static_cast<float>(i) - 1) * 320, 40}, {300, 420});
    cards[i] = &ShopDailyCard::Build(slot.gameObject(), placements[i]);
  }
  bundle._freeCoinsCard = cards[0];
  bundle._internalItemCard = cards[1];
  bundle._externalItemCard = cards[2];

  // Must come before InitCards, which reads the end, the flags and the item that a renewal
  // rewrites.
  RenewIfNeeded();
  bundle.InitCards();
  return bundle;
}

void ShopDailyBundle::InitCards() {
  // Update counts down to this copy, not to the stored value, so each renewal of a live strip has
  // to pass through here.
  _bundleTargetTime = lang::DateTime(BundleTargetTimeTicks());
  _freeCoinsCard->InitCoins(FreeDailyCoinsReceived(), FreeCoinsCardFinished(),
                            [this] { IncreaseDailyCoinsIteration(); });
  const std::string item = InternalItem();
  const std::optional<ResourceItem> named = HintNamed(item);
  // The fallback serves only to choose the third card's item; the bonus card still gets the stored
  // name as it is.
  const ResourceItem bonus = named.value_or(Candidates()[0]);
  if (!named) {
    Debugging::Console::LogError("The daily bonus item \"" + item +
                                 "\" is no item the bonus card sells; the card has no action this period");
  }
  _internalItemCard->InitInternal(item, InternalCardFinished(), [this] { OnInternalOfferFinished(); });
  const ResourceItem external = ExternalItemFor(bonus);
  _externalItemCard->InitExternal(external, ExternalQuantity(external), ExternalCardFinished(),
                                  [this] { OnExternalOfferFinished(); });
}

void ShopDailyBundle::Update() {
  // Rounded to whole seconds, so the label is rewritten when the shown second changes and not on
  // every frame.
  const std::int64_t s =
      static_cast<std::int64_t>(lang::Math::Round((_bundleTargetTime - engine::Time::Now()).TotalSeconds()));
  // _timerShown lets the first frame through even when the rounded time equals the field's initial
  // 0.
  if (_timerShown && s == _timerTimeSpanSeconds) {
    return;
  }
  _timerShown = true;
  _timerTimeSpanSeconds = s;
  // The rounding delays the turn a little: 0.4 seconds past the end still gives 0, and a full
  // second past gives -1.
  if (s < 0) {
    // The whole period renews, end and item too, so the cards offer no claim of the period that ended.
    RenewPeriod();
    InitCards();
    // InitCards has just replaced _bundleTargetTime, so the time is taken again; otherwise the
    // label would get the old negative value.
    _timerTimeSpanSeconds = static_cast<std::int64_t>(
        lang::Math::Round((_bundleTargetTime - engine::Time::Now()).TotalSeconds()));
  }
  _timerText->UpdateTimer(static_cast<std::int32_t>(_timerTimeSpanSeconds));
}

// Runs after each claim on the coins card. The first claim of a period is the free one and sets
// the flag; later ones are videos and raise the count. With a limit of 3, the card finishes on the
// third video, the fourth claim in all.
void ShopDailyBundle::IncreaseDailyCoinsIteration() {
  if (FreeDailyCoinsReceived()) {
    SetDailyShowRewardedVideoShowed(DailyShowRewardedVideoShowed() + 1);
  } else {
    SetFreeDailyCoinsReceived(true);
    // Drawn again with the flag set, which swaps the take button for the video button.
    _freeCoinsCard->InitCoins(true, FreeCoinsCardFinished(), [this] { IncreaseDailyCoinsIteration(); });
  }
  if (FreeCoinsCardFinished()) {
    _freeCoinsCard->Finish();
  }
  OnFreeCoinsStatusChanged().Invoke();
}

void ShopDailyBundle::OnInternalOfferFinished() {
  // Stored as well as shown, so that a strip built again within the same period draws the card as
  // finished.
  SetInternalCardFinished(true);
  _internalItemCard->Finish();
}

void ShopDailyBundle::OnExternalOfferFinished() {
  SetExternalCardFinished(true);
  _externalItemCard->Finish();
}
