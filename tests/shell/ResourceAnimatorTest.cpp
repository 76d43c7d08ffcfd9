// Flights of economy changes and the counters that count them once: shares, queue order, late counters,
// stale notices and destroyed counters.
#include "shell/ResourceAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "shell/Coins.h"
#include "shell/DataManager.h"
#include "shell/IndependentResourceView.h"
#include "shell/LevelStars.h"
#include "shell/MainMenuFeatures.h"
#include "shell/Oxygens.h"
#include "shell/PigCoin.h"
#include "shell/ResourceAnimatedObject.h"
#include "shell/Stars.h"

namespace {

// Runs economy changes through ResourceAnimator on simulated time and checks three things against
// each other: the number stored in DataManager, the number a counter shows, and the notices that
// carry the change from one to the other. The fixture stores 100 coins, then builds a canvas with
// one visible coin counter, an animator and a fallback view, and records the notices it receives.
// A typical test makes a change, lets the scenario run, and compares icons, quantities and shares
// at chosen moments. Later tests send notices by hand, place counters of other items, or swap the
// menu features that decide whether star containers show.
class ResourceAnimatorTest : public ::testing::Test {
 protected:
  ResourceAnimatorTest() {
    ResourceAnimatedObject::RegisterTemplate();
    DataManager::SetCoins(100);
    canvas = &engine::Widgets::CreateCanvas("Canvas").gameObject();
    counter = &AddCounter("Game");
    engine::GameObject& animatorObject = engine::GameObject::Create("Animator", canvas);
    animator = &animatorObject.AddComponent<ResourceAnimator>();
    engine::GameObject& fallbackObject = engine::GameObject::Create("Fallback", canvas);
    auto& fallbackView = fallbackObject.AddComponent<IndependentResourceView>();
    // The fallback gets neither a label nor a rect, so the tests follow it through Quantity() and
    // the alpha of its canvas group.
    fallbackView.Setup(nullptr, nullptr, true);
    animator->SetFallbackView(&fallbackView);
    fallback = &fallbackView;
    // Records the item and the signed change in order of arrival and drops the time stamp. The
    // lambda captures this, so the fixture must stay alive while the subscription does.
    subscription = ResourceAnimator::OnResourceQuantityChanged().Subscribe(
        [this](ResourceItem item, int change, lang::DateTime) { notices.emplace_back(item, change); });
  }
  // A coin counter in a visible screen of that name.
  Coins& AddCounter(const std::string& screen) {
    engine::GameObject& view = engine::GameObject::Create(screen, canvas);
    view.AddComponent<engine::View>("Screens", screen, engine::VisibilityState::Visible);
    engine::Text& label = engine::Widgets::CreateText(view, "Amount", "");
    engine::GameObject& object = engine::GameObject::Create("Coins", &view);
    auto& coins = object.AddComponent<Coins>();
    coins.Setup(&label, &label.rectTransform(), false);
    // Subscribing comes after Setup has handed over the label. A counter built this way shows the
    // stored number at once, without waiting for a frame.
    coins.SubscribeDataChanges();
    return coins;
  }
  // Counts the icons currently in the scene by type, so 0 means that the whole flight has landed
  // and been removed.
  std::size_t Icons() const { return engine::FindObjectsOfType<ResourceAnimatedObject>().size(); }

  // Declared first, so it is constructed before the constructor body creates scene objects and is
  // destroyed after the other members.
  engine::Scenario scenario;
  engine::GameObject* canvas = nullptr;
  Coins* counter = nullptr;
  ResourceAnimator* animator = nullptr;
  IndependentResourceView* fallback = nullptr;
  // Income arrives as positive shares and spending as negative ones. Declared before the
  // subscription, so the vector outlives it.
  std::vector<std::pair<ResourceItem, int>> notices;
  engine::Subscription subscription;
};

// Ten coins on seven icons give each icon 10 / 7 = 1 with 3 left over, so three icons carry 2 and
// four carry 1: 3 * 2 + 4 * 1 = 10.
TEST_F(ResourceAnimatorTest, AChangeFliesAtMostSevenIconsAndTheCounterEndsOnTheNewValueOnce) {
  scenario.Step();
  ASSERT_EQ(counter->Quantity(), 100);
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, 10, {100, 100}, "test", 0.1F, 2.5F);
  // The store holds the new value as soon as the call returns, while the counter stays at 100
  // until shares arrive.
  EXPECT_EQ(DataManager::Coins(), 110);
  EXPECT_EQ(Icons(), 7U);
  EXPECT_EQ(counter->Quantity(), 100);
  scenario.RunFor(2.0);
  EXPECT_EQ(counter->Quantity(), 110);
  EXPECT_EQ(Icons(), 0U);
  // The icon created first starts last, so the larger shares land first.
  std::vector<int> shares;
  for (auto [item, change] : notices) {
    shares.push_back(change);
  }
  EXPECT_EQ(shares, (std::vector<int>{2, 2, 2, 1, 1, 1, 1}));
}

// Small changes fly one unit per icon: 3 icons for the income and 2 for the spend, so the counter
// ends on 100 + 3 - 2 = 101.
TEST_F(ResourceAnimatorTest, QueuedPartsPlayInOrderAndEachFinishesAfterItsLastIconDeparts) {
  scenario.Step();
  std::vector<int> finished;
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, 3, {0, 0}, "test", 0.1F, 2.5F,
                                           [&] { finished.push_back(1); });
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, -2, {0, 0}, "test", 0.1F, 2.5F,
                                           [&] { finished.push_back(2); });
  EXPECT_EQ(Icons(), 3U);
  // Just past three times the 0.1 passed as the interval. The second part has put out its 2 icons
  // by now, while the first part's 3 are still in flight, which makes 5.
  scenario.RunFor(0.31);
  EXPECT_EQ(Icons(), 5U);
  scenario.RunFor(2.0);
  // The callbacks keep the queue order even though the shares are counted in the opposite order.
  EXPECT_EQ(finished, (std::vector<int>{1, 2}));
  EXPECT_EQ(counter->Quantity(), 101);
  EXPECT_EQ(DataManager::Coins(), 101);
  // A spend counts as its icons depart, which is before the earlier income's icons land.
  std::vector<int> shares;
  for (auto [item, change] : notices) {
    shares.push_back(change);
  }
  EXPECT_EQ(shares, (std::vector<int>{-1, -1, 1, 1, 1}));
}

// The late counter reads 105 from the store when it opens. If it also counted the five notices
// still to come it would end on 110, so notices no newer than the counter itself must be skipped.
TEST_F(ResourceAnimatorTest, ACounterOpenedAfterTheWriteShowsTheNewNumberAndIgnoresTheIcons) {
  scenario.Step();
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, 5, {0, 0}, "test", 0.1F, 2.5F);
  scenario.Step();
  Coins& late = AddCounter("Shop");
  EXPECT_EQ(late.Quantity(), 105);
  scenario.RunFor(2.0);
  EXPECT_EQ(late.Quantity(), 105);
  EXPECT_EQ(counter->Quantity(), 105);
}

// Hiding the one screen with a coin counter leaves the icons no live target. The store already
// holds 104 when the flight starts, so the fallback has to begin at 100 for the shares to add up
// to the right number. It is fully visible at 1.5 s and has faded out again by 3 s.
TEST_F(ResourceAnimatorTest, WithoutALiveCounterTheHiddenFallbackCountsFromTheOldNumber) {
  engine::View::FindView("Screens", "Game")->Hide(true);
  scenario.Step();
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, 4, {0, 0}, "test", 0.1F, 2.5F);
  EXPECT_EQ(fallback->Quantity(), 100);
  scenario.RunFor(1.5);
  EXPECT_EQ(fallback->Quantity(), 104);
  EXPECT_GT(fallback->GetComponent<engine::CanvasGroup>()->Alpha(), 0.99F);
  scenario.RunFor(1.5);
  EXPECT_LT(fallback->GetComponent<engine::CanvasGroup>()->Alpha(), 0.01F);
}

// A part with no change still has to call back, as the caller may be waiting for it. It has not
// finished at 0.7 s and has at 0.9 s, after which nothing is left in the queue.
TEST_F(ResourceAnimatorTest, ANoChangePartMakesNoIconAndFinishesAfterTheFlightTime) {
  bool done = false;
  ResourceAnimator::AnimateResources(ResourceItem::Coin, 0, {0, 0}, 0.1F, 2.5F, [&] { done = true; });
  EXPECT_EQ(Icons(), 0U);
  scenario.RunFor(0.7);
  EXPECT_FALSE(done);
  scenario.RunFor(0.2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(animator->IsAnimating());
}

TEST_F(ResourceAnimatorTest, CountersApplyOnlyTheirOwnNewerNoticesAndStopWhenDestroyed) {
  scenario.Step();
  const lang::DateTime stamp = counter->TimeStamp();
  auto& notice = ResourceAnimator::OnResourceQuantityChanged();
  // A stamp equal to the counter's own is not newer, so this notice is ignored. The next one is
  // newer but concerns another item.
  notice.Invoke(ResourceItem::Coin, 5, stamp);
  notice.Invoke(ResourceItem::Oxygen, 5, stamp + lang::TimeSpan::FromSeconds(1));
  EXPECT_EQ(counter->Quantity(), 100);
  notice.Invoke(ResourceItem::Coin, 5, stamp + lang::TimeSpan::FromSeconds(1));
  EXPECT_EQ(counter->Quantity(), 105);
  fallback->Init(ResourceItem::Coin, 10);
  // The counter refused this same stamp above, but the fallback takes it after Init: 10 + 1 = 11.
  notice.Invoke(ResourceItem::Coin, 1, stamp);
  EXPECT_EQ(fallback->Quantity(), 11);
  // A plain write reaches the counters at once.
  DataManager::ChangeQuantity(ResourceItem::Coin, 3, "test", false);
  scenario.Step();
  EXPECT_EQ(fallback->Quantity(), 14);
  // Compared as a difference, because the fixture's recorder and the fallback are subscribed to
  // the same event and stay so.
  const std::size_t before = notice.SubscriberCount();
  engine::Destroy(counter->gameObject());
  scenario.Step();
  EXPECT_EQ(notice.SubscriberCount(), before - 1);
  // Sent after the counter is gone, to show that the event still works for the views that remain:
  // 14 + 1 = 15.
  notice.Invoke(ResourceItem::Coin, 1, stamp + lang::TimeSpan::FromSeconds(9));
  EXPECT_EQ(fallback->Quantity(), 15);
}

// Features that answer whether a tournament is possible as told.
class TournamentFeatures : public InertMainMenuFeatures {
 public:
  bool CheckTournamentPossibility() override { return possible; }
  bool possible = false;
};

TEST_F(ResourceAnimatorTest, EachCountedItemFliesToTheLatestVisibleCounterOfItsOwnClass) {
  DataManager::SetOxygens(20);
  DataManager::SetStarsBank(30);
  DataManager::SetLevelStars(40);
  DataManager::SetPiggyCoins(50);
  // Builds a visible screen with a counter of the given class. The class cannot be deduced from
  // the string argument, so the calls below have to spell out operator() with its template
  // argument.
  auto place = [this]<class Counter>(const std::string& screen) -> Counter& {
    engine::GameObject& view = engine::GameObject::Create(screen, canvas);
    view.AddComponent<engine::View>("Screens", screen, engine::VisibilityState::Visible);
    engine::Text& label = engine::Widgets::CreateText(view, "Amount", "");
    auto& counter = engine::GameObject::Create("Counter", &view).AddComponent<Counter>();
    counter.Setup(&label, &label.rectTransform(), false);
    counter.SubscribeDataChanges();
    return counter;
  };
  Oxygens& oxygens = place.operator()<Oxygens>("Plants");
  Stars& stars = place.operator()<Stars>("Tournament");
  LevelStars& levelStars = place.operator()<LevelStars>("Level end");
  PigCoin& piggy = place.operator()<PigCoin>("Piggy bank");
  // Moves the clock on before the second oxygen counter is made, so that the two differ in age and
  // the newer one is the expected target.
  scenario.AdvanceRealTime(1);
  Oxygens& laterOxygens = place.operator()<Oxygens>("Plant popup");
  scenario.Step();

  // Pairs an item with the counter its icons must reach and the number that counter starts from.
  struct Case {
    ResourceItem item;
    ResourceView* live;
    int before;
  };
  for (const Case& c : {Case{ResourceItem::Coin, counter, 100}, Case{ResourceItem::Oxygen, &laterOxygens, 20},
                        Case{ResourceItem::Star, &stars, 30}, Case{ResourceItem::LevelStar, &levelStars, 40},
                        Case{ResourceItem::PiggyCoin, &piggy, 50}}) {
    EXPECT_EQ(ResourceAnimator::GetActualResourceView(c.item), c.live) << ToString(c.item);
    EXPECT_EQ(c.live->Quantity(), c.before) << ToString(c.item);
    ResourceAnimator::ChangeQuantityAnimated(c.item, 4, {100, 100}, "test", 0.1F, 2.5F);
    // Long enough for this flight to land before the loop starts the next item's.
    scenario.RunFor(2.0);
    EXPECT_EQ(c.live->Quantity(), c.before + 4) << ToString(c.item);
  }
  EXPECT_EQ(oxygens.Quantity(), 24) << "every subscribed counter of the item counts the notices";
  // No counter for letters was placed, so there is no view to return.
  EXPECT_EQ(ResourceAnimator::GetActualResourceView(ResourceItem::Letter), nullptr);
  // With the newer oxygen screen hidden at once, the choice falls back to the older one that is
  // still visible.
  ASSERT_TRUE(engine::View::HideView("Screens", "Plant popup", true));
  EXPECT_EQ(ResourceAnimator::GetActualResourceView(ResourceItem::Oxygen), &oxygens);
}

TEST_F(ResourceAnimatorTest, StarCountersShowTheirContainerOnlyWhileATournamentIsPossible) {
  auto features = std::make_shared<TournamentFeatures>();
  // Installed for the whole process, so the test puts nullptr back at its end. The checks in
  // between are EXPECTs, which do not return early and skip that reset.
  MainMenuFeatures::Use(features);
  engine::GameObject& view = engine::GameObject::Create("Tournament", canvas);
  view.AddComponent<engine::View>("Screens", "Tournament", engine::VisibilityState::Visible);
  engine::GameObject& bankBox = engine::GameObject::Create("Bank stars", &view);
  engine::GameObject& levelBox = engine::GameObject::Create("Level stars", &view);
  // The counters are siblings of their boxes, not children, so hiding a box does not deactivate
  // the counter that controls it.
  auto& bank = engine::GameObject::Create("Bank", &view).AddComponent<Stars>();
  bank.SetStarsContainer(&bankBox);
  auto& level = engine::GameObject::Create("Level", &view).AddComponent<LevelStars>();
  level.SetStarsContainer(&levelBox);
  DataManager::SetLevelStars(6);

  bank.SubscribeDataChanges();
  level.SubscribeDataChanges();
  EXPECT_TRUE(bankBox.ActiveSelf()) << "the bank's counter applies the rule only when refreshed";
  EXPECT_FALSE(levelBox.ActiveSelf());
  EXPECT_EQ(level.Quantity(), 6) << "the number counts on";
  bank.UpdateView();
  EXPECT_FALSE(bankBox.ActiveSelf());
  features->possible = true;
  // Both counters are refreshed by hand after the flag changes, since the flag is a plain field
  // that notifies nobody.
  bank.UpdateView();
  level.UpdateView();
  EXPECT_TRUE(bankBox.ActiveSelf());
  EXPECT_TRUE(levelBox.ActiveSelf());
  MainMenuFeatures::Use(nullptr);
}

}  // namespace
