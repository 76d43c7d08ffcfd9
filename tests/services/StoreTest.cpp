// Tests of the store stand-in: the player's answer on the confirmation popup, scripted answers and their
// delays, and the log of every purchase.
#include "services/Store.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Text.h"
#include "services/ServiceCallLog.h"
#include "services/StoreConfirmation.h"

namespace services {
namespace {

// Starts purchases through Buy, which gives each one a slot for its answer, and then lets either a
// tap on the popup or a script decide. Answers arrive while the scenario steps, not inside the
// purchase call, so a test steps before it reads a slot. The purchases and their results are also
// read back from the shared ServiceCallLog. The constant is the path to the popup's panel, to
// which a child's name is added.
constexpr std::string_view kPanel = "StoreConfirmation/Curtain/Panel/";

class StoreTest : public ::testing::Test {
 protected:
  // Starts a purchase whose result lands in the returned slot.
  std::optional<PurchaseResult>& Buy(std::string_view product) {
    results_.emplace_back();
    std::optional<PurchaseResult>* slot = &results_.back();
    Store::Purchase(product, [slot](PurchaseResult result) {
      // The slot is filled once; a second answer to the same purchase would otherwise overwrite
      // the first unseen.
      EXPECT_FALSE(slot->has_value()) << "answered twice";
      *slot = result;
    });
    return *slot;
  }
  // Taps a button of the open popup by its name and steps once so that the tap takes effect. A
  // failed assertion leaves this helper alone, and the calling test goes on.
  void TapChoice(const char* name) {
    ASSERT_NE(StoreConfirmation::Current(), nullptr);
    engine::GameObject* button = engine::GameObject::Find(std::string(kPanel) + name);
    ASSERT_NE(button, nullptr);
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the button: (100,
    // 40) and (300, 100) give (200, 70).
    const auto corners = engine::RectTransform::Of(*button).GetWorldCorners();
    engine::ScriptedInput::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    scenario_.Step();
  }
  // Lists the logged results in the order they were given, which need not be the order of buying.
  static std::vector<std::string> Results() {
    std::vector<std::string> results;
    for (const ServiceCall& call : ServiceCallLog::Instance().CallsOf("store", "PurchaseResult")) {
      results.push_back(std::get<std::string>(*call.Argument("result")));
    }
    return results;
  }

  engine::Scenario scenario_;
  // Callbacks and tests hold on to single slots while more are added. Adding at the end of a deque
  // leaves its elements where they are; a vector could move them and break those references.
  std::deque<std::optional<PurchaseResult>> results_;
};

TEST_F(StoreTest, ThePopupSaysNoMoneyIsChargedAndAnswersWithThePlayersChoice) {
  std::optional<PurchaseResult>& first = Buy("coins_500");
  scenario_.Step();
  ASSERT_NE(StoreConfirmation::Current(), nullptr);
  const engine::GameObject* message = engine::GameObject::Find(std::string(kPanel) + "Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<engine::Text>()->GetText(), "Test purchase: no money is charged");
  EXPECT_FALSE(first.has_value()) << "it waits for the player";
  TapChoice("Confirm");
  EXPECT_EQ(first, PurchaseResult::Purchased);
  // The answer is in after the step of the tap, and the popup is checked to be gone one step
  // later.
  scenario_.Step();
  EXPECT_EQ(StoreConfirmation::Current(), nullptr);

  std::optional<PurchaseResult>& second = Buy("remove_ads");
  scenario_.Step();
  TapChoice("Cancel");
  EXPECT_EQ(second, PurchaseResult::Canceled);
  EXPECT_EQ(Results(), (std::vector<std::string>{"purchased", "canceled"}));
  const auto calls = ServiceCallLog::Instance().CallsOf("store", "Purchase");
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(std::get<std::string>(*calls[1].Argument("product_id")), "remove_ads");
}

TEST_F(StoreTest, ASecondBuyWhileThePopupWaitsFailsAndLeavesTheFirstOpen) {
  std::optional<PurchaseResult>& first = Buy("coins_500");
  std::optional<PurchaseResult>& second = Buy("coins_1200");
  scenario_.Step();
  // The refusal goes to the second buyer alone; the first purchase still has no answer and can be
  // confirmed below.
  EXPECT_EQ(second, PurchaseResult::Failed);
  EXPECT_FALSE(first.has_value());
  TapChoice("Confirm");
  EXPECT_EQ(first, PurchaseResult::Purchased);
}

TEST_F(StoreTest, ScriptedAnswersComeInOrderAtTheirTimeTheLastOneRepeating) {
  // Each entry is an answer and its delay in seconds. Five purchases meet four entries, so the
  // fifth takes the last one again, including its delay of 2.
  Store::ScriptPurchases({{PurchaseResult::Purchased, 0},
                          {PurchaseResult::Canceled, 0},
                          {PurchaseResult::Failed, 0},
                          {PurchaseResult::Purchased, 2}});
  std::optional<PurchaseResult>& bought = Buy("a");
  std::optional<PurchaseResult>& canceled = Buy("b");
  std::optional<PurchaseResult>& failed = Buy("c");
  std::optional<PurchaseResult>& delayed = Buy("d");
  std::optional<PurchaseResult>& repeated = Buy("e");
  EXPECT_FALSE(bought.has_value()) << "never answered inside the call";
  scenario_.Step();
  EXPECT_EQ(StoreConfirmation::Current(), nullptr) << "a scripted answer needs no popup";
  EXPECT_EQ(bought, PurchaseResult::Purchased);
  EXPECT_EQ(canceled, PurchaseResult::Canceled);
  EXPECT_EQ(failed, PurchaseResult::Failed);
  EXPECT_FALSE(delayed.has_value());
  // One step plus 1.9 seconds stays short of the 2 second delay; 0.2 more goes past it.
  scenario_.RunFor(1.9);
  EXPECT_FALSE(delayed.has_value());
  scenario_.RunFor(0.2);
  EXPECT_EQ(delayed, PurchaseResult::Purchased);
  EXPECT_EQ(repeated, PurchaseResult::Purchased);

  Store::ScriptPurchases({});
  Buy("f");
  scenario_.Step();
  EXPECT_NE(StoreConfirmation::Current(), nullptr) << "an empty script brings the popup back";
}

}  // namespace
}  // namespace services
