// The economy: the quantity properties, their events and the one economy write that analytics sees.
#include "shell/DataManager.h"

#include <algorithm>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "shell/DataManagerStore.h"
#include "shell/StoredValue.h"

namespace {

// Reads and writes the economy values through one getter and setter per key, with the change
// events kept together in the process state. ChangeQuantity looks up an item's getter and setter
// in QuantityOf, stores the sum, reports it and then raises the general event unless the change is
// animated. The star and badge resets go through it with a negated balance. Purchases and the rate
// reward call the setters directly inside a settings batch, so they raise the setters' own events
// but not the general one.
struct EconomyEvents {
  engine::Event<> coinsAmountChanged;
  engine::Event<> oxygenAmountChanged;
  engine::Event<> wordHintAmountChanged;
  engine::Event<> letterAmountChanged;
  engine::Event<> wordsCollectedCountChanged;
  engine::Event<ResourceItem, int> onResourceQuantityChanged;
};

EconomyEvents& Events() {
  return engine::Process::Current().State<EconomyEvents>();
}

// Limits from above only: with a remote limit of 500, 620 becomes 500 while -5 stays -5. A limit
// of 0 leaves no positive amount.
int PiggyCap(int value) {
  return std::min(value, RCManager::GetInt(RCManager::PIG_COIN_BOARDER, 0));
}

// What ChangeQuantity adds to for each item, and whether it reports the new quantity (the piggy bank and
// the badges report 0).
struct Quantity {
  int (*get)();
  void (*set)(int);
  bool reportsNewQuantity;
};

// Pairs each item with the functions that read and write it, so ChangeQuantity needs no case of
// its own per item. There is no default label: None and values outside the enumeration both reach
// the empty result at the end. A new item needs a case here before ChangeQuantity can store it.
std::optional<Quantity> QuantityOf(ResourceItem item) {
  switch (item) {
    case ResourceItem::Coin:
      return Quantity{&DataManager::Coins, &DataManager::SetCoins, true};
    case ResourceItem::Letter:
      return Quantity{&DataManager::LetterBonusAmount, &DataManager::SetLetterBonusAmount, true};
    case ResourceItem::Word:
      return Quantity{&DataManager::WordBonusAmount, &DataManager::SetWordBonusAmount, true};
    case ResourceItem::Oxygen:
      return Quantity{&DataManager::Oxygens, &DataManager::SetOxygens, true};
    case ResourceItem::Star:
      return Quantity{&DataManager::StarsBank, &DataManager::SetStarsBank, true};
    case ResourceItem::LevelStar:
      return Quantity{&DataManager::LevelStars, &DataManager::SetLevelStars, true};
    case ResourceItem::Rocket:
      return Quantity{&DataManager::Rockets, &DataManager::SetRockets, true};
    case ResourceItem::SpecifiedLetter:
      return Quantity{&DataManager::SpecifiedLetters, &DataManager::SetSpecifiedLetters, true};
    case ResourceItem::PiggyCoin:
      return Quantity{&DataManager::PiggyCoins, &DataManager::SetPiggyCoins, false};
    case ResourceItem::BattlePassBadge:
      return Quantity{&DataManager::BattlePassBadges, &DataManager::SetBattlePassBadges, false};
    case ResourceItem::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

engine::Event<>& DataManager::CoinsAmountChangedEvent() {
  return Events().coinsAmountChanged;
}

engine::Event<>& DataManager::OxygenAmountChangedEvent() {
  return Events().oxygenAmountChanged;
}

engine::Event<>& DataManager::WordHintAmountChangedEvent() {
  return Events().wordHintAmountChanged;
}

engine::Event<>& DataManager::LetterAmountChangedEvent() {
  return Events().letterAmountChanged;
}

engine::Event<>& DataManager::WordsCollectedCountChangedEvent() {
  return Events().wordsCollectedCountChanged;
}

engine::Event<ResourceItem, int>& DataManager::OnResourceQuantityChangedEvent() {
  return Events().onResourceQuantityChanged;
}

bool DataManager::ChangeQuantity(ResourceItem item, int changeQuantity, std::string_view purpose,
                                 bool animated) {
  const std::optional<Quantity> quantity = QuantityOf(item);
  if (!quantity) {
    // A change that stored nothing is not reported as one.
    Debugging::Console::LogError("This type of item is not handled: ChangeQuantity(" + ToString(item) + ", " +
                                 std::to_string(changeQuantity) + ", \"" + std::string(purpose) +
                                 "\") stored nothing");
    return false;
  }
  // Going through the setter keeps its side effects, such as the coin event or the piggy-bank
  // limit. With 100 coins and a change of -30 it stores 70.
  quantity->set(quantity->get() + changeQuantity);
  // Read back after the write, so the report carries the stored total and not the old one.
  const int newQuantity = quantity->reportsNewQuantity ? quantity->get() : 0;
  AndroidIosFirebaseAnalyticsManager::LogResourceChange(ToString(item), changeQuantity, newQuantity, purpose);
  if (!animated) {
    // Raised last, so listeners that read the quantity already find the new value.
    OnResourceQuantityChangedEvent().Invoke(item, changeQuantity);
  }
  return true;
}

// The count is read once, before either write, so both changes use the same number: 7 level stars
// give the bank +7 and the level count -7. With no stars both changes still run and are reported
// as 0. Only the bank change raises the general event.
void DataManager::MoveLevelStarsToBank() {
  const int stars = LevelStars();
  ChangeQuantity(ResourceItem::Star, stars, "stars_moved_to_bank", false);
  ChangeQuantity(ResourceItem::LevelStar, -stars, "stars_moved_to_bank", true);
}

// Adding the negated balance always lands on 0, for a negative balance too: 12 + (-12) and -4 + 4.
// This way analytics sees the amount taken, which a plain write of 0 would not report.
void DataManager::ResetStarsCount() {
  ChangeQuantity(ResourceItem::Star, -StarsBank(), "tournament_finished", false);
  ChangeQuantity(ResourceItem::LevelStar, -LevelStars(), "tournament_finished", false);
}

void DataManager::ResetBattlePassBadges() {
  ChangeQuantity(ResourceItem::BattlePassBadge, -BattlePassBadges(), "not_have_active_battle_passes", false);
}

void DataManager::BuyLetterBonus(int count, int totalPrice) {
  // The batch object lives until the end of the function, so it spans both the hint write and the
  // coin write.
  engine::Settings::Batch purchase(engine::Settings::Current());
  SetLetterBonusAmount(LetterBonusAmount() + count);
  SetCoins(Coins() - totalPrice);
  AndroidIosFirebaseAnalyticsManager::LogSpentCoinsOnLetterBonus(totalPrice);
}

void DataManager::Buy1LetterBonus() {
  BuyLetterBonus(1, RCManager::GetInt(RCManager::LETTER_BONUS_PRICE, 0));
}

// The digit in the name is the tier, not the number of hints: at a unit price of 40 this gives 3
// hints for 120 coins.
void DataManager::Buy2LetterBonus() {
  BuyLetterBonus(3, 3 * RCManager::GetInt(RCManager::LETTER_BONUS_PRICE, 0));
}

void DataManager::Buy3LetterBonus() {
  BuyLetterBonus(9, 9 * RCManager::GetInt(RCManager::LETTER_BONUS_PRICE, 0));
}

// Works on the word-hint balance with the same batch span; the coin balance may go below 0, as
// nothing here compares it with the price.
void DataManager::BuyWordBonus(int count, int totalPrice) {
  engine::Settings::Batch purchase(engine::Settings::Current());
  SetWordBonusAmount(WordBonusAmount() + count);
  SetCoins(Coins() - totalPrice);
  AndroidIosFirebaseAnalyticsManager::LogSpentCoinsOnWordBonus(totalPrice);
}

void DataManager::Buy1WordBonus() {
  BuyWordBonus(1, RCManager::GetInt(RCManager::WORD_BONUS_PRICE, 0));
}

void DataManager::Buy2WordBonus() {
  BuyWordBonus(3, 3 * RCManager::GetInt(RCManager::WORD_BONUS_PRICE, 0));
}

void DataManager::Buy3WordBonus() {
  BuyWordBonus(9, 9 * RCManager::GetInt(RCManager::WORD_BONUS_PRICE, 0));
}

// The waiting flag is the only guard against paying twice, so it is tested first and cleared in
// the same batch as the payment.
void DataManager::RewardUserIfNeeded() {
  if (!UserWaitForGiftCoins()) {
    return;
  }
  engine::Settings::Batch gift(engine::Settings::Current());
  // Cleared before the coins are written, so a coin listener that called this method again would
  // find nothing left to pay.
  SetUserWaitForGiftCoins(false);
  SetCoins(Coins() + RCManager::GetInt(RCManager::RATE_MOTIVATION_COINS_NUMBER, 0));
}

int DataManager::Coins() {
  return DataManagerStore::Int("COINS", START_COINS);
}

// The key and the default must match those in Coins. If they differed, a player without a stored
// amount would be read with one starting balance and written against another.
void DataManager::SetCoins(int value) {
  DataManagerStore::SetInt("COINS", START_COINS, value, &CoinsAmountChangedEvent());
}

int DataManager::LetterBonusAmount() {
  return DataManagerStore::Int("LetterBonusAmount", 3);
}

void DataManager::SetLetterBonusAmount(int value) {
  DataManagerStore::SetInt("LetterBonusAmount", 3, value, &LetterAmountChangedEvent());
}

int DataManager::WordBonusAmount() {
  return DataManagerStore::Int("WordBonusAmount", 2);
}

void DataManager::SetWordBonusAmount(int value) {
  DataManagerStore::SetInt("WordBonusAmount", 2, value, &WordHintAmountChangedEvent());
}

int DataManager::Rockets() {
  return DataManagerStore::Int("ROCKETS", 2);
}

// Passes no event, so a direct call is silent; listeners hear of rocket changes through
// ChangeQuantity.
void DataManager::SetRockets(int value) {
  DataManagerStore::SetInt("ROCKETS", 2, value);
}

int DataManager::SpecifiedLetters() {
  return DataManagerStore::Int("SPECIFIED_LETTERS", 2);
}

void DataManager::SetSpecifiedLetters(int value) {
  DataManagerStore::SetInt("SPECIFIED_LETTERS", 2, value);
}

int DataManager::Oxygens() {
  return DataManagerStore::Int("OXYGENS", START_OXYGENS);
}

void DataManager::SetOxygens(int value) {
  DataManagerStore::SetInt("OXYGENS", START_OXYGENS, value, &OxygenAmountChangedEvent());
}

// Level stars are stored under "STARS" and banked stars under "STARSBANK". The two are separate
// balances, and renaming either key would leave the stored amount behind.
int DataManager::LevelStars() {
  return DataManagerStore::Int("STARS", 0);
}

void DataManager::SetLevelStars(int value) {
  DataManagerStore::SetInt("STARS", 0, value);
}

int DataManager::StarsBank() {
  return DataManagerStore::Int("STARSBANK", 0);
}

void DataManager::SetStarsBank(int value) {
  DataManagerStore::SetInt("STARSBANK", 0, value);
}

// The limit is applied on writing, not here, so an amount stored under a higher limit is not cut
// by this method when the remote limit drops.
int DataManager::PiggyCoins() {
  return StoredValue::Int("piggy_bank", 0, "piggy bank");
}

void DataManager::SetPiggyCoins(int value) {
  DataManagerStore::SetInt("piggy_bank", 0, PiggyCap(value));
}

int DataManager::PiggyBankDeposit() {
  return StoredValue::Int("piggy_bank_deposit", 0, "piggy bank deposit");
}

// The deposit has its own key but shares the limit of the piggy-bank coins; each is capped by
// itself, not their sum.
void DataManager::SetPiggyBankDeposit(int value) {
  DataManagerStore::SetInt("piggy_bank_deposit", 0, PiggyCap(value));
}

int DataManager::BattlePassBadges() {
  return DataManagerStore::Int("BATTLE_PASS_BADGES", 0);
}

void DataManager::SetBattlePassBadges(int value) {
  DataManagerStore::SetInt("BATTLE_PASS_BADGES", 0, value);
}

int DataManager::WordsCollected() {
  return DataManagerStore::Int("WordsCollected", 0);
}

// No item in QuantityOf leads here, so this counter has its own event and ChangeQuantity never
// touches it.
void DataManager::SetWordsCollected(int value) {
  DataManagerStore::SetInt("WordsCollected", 0, value, &WordsCollectedCountChangedEvent());
}
