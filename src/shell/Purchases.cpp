// The purchases stand-in used before the wiring fills the seam.
#include "shell/Purchases.h"

#include <string>

#include "core/Console.h"

void InertPurchases::Buy(std::string_view productId, std::function<void(Result)> done) {
  Debugging::Console::Log("purchase of " + std::string(productId) + ": no store, nothing bought");
  done(Result::Failed);
}
