// The store stand-in's confirmation popup: a canvas above every screen that names the product and answers
// the waiting purchase with the player's choice.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "services/Store.h"

namespace services {

class StoreConfirmation final : public engine::Component {
 public:
  static constexpr std::string_view kMessage = "Test purchase: no money is charged";

  // Shows the popup for `productId`; `answer` runs once with the choice, after the popup is gone.
  static void Show(std::string_view productId, std::function<void(PurchaseResult)> answer);
  // The popup on screen, or nullptr.
  static StoreConfirmation* Current();

  void ConfirmClick() { Answer(PurchaseResult::Purchased); }
  void CancelClick() { Answer(PurchaseResult::Canceled); }

 private:
  void Answer(PurchaseResult result);

  std::function<void(PurchaseResult)> answer_;
};

}  // namespace services
