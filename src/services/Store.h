// Stand-in for the store's billing client. In the program a purchase waits for the player's answer on a
// confirmation popup that says no money is charged; tests script each answer and its delay instead.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace services {

enum class PurchaseResult { Purchased, Canceled, Failed };

class Store {
 public:
  // A scripted answer, given `seconds` of real time after the call (the next frame for 0).
  struct Answer {
    PurchaseResult result = PurchaseResult::Purchased;
    double seconds = 0;
  };

  // Buys one unit of `productId`; `done` runs exactly once, on the main thread, with the result. A buy
  // while another waits for its confirmation fails, as the store refuses a second purchase flow.
  static void Purchase(std::string_view productId, std::function<void(PurchaseResult)> done);

  // Tests: the answers of purchases, used in order, the last one repeating; an empty list brings the
  // confirmation popup back.
  static void ScriptPurchases(std::vector<Answer> answers);
};

}  // namespace services
