// A store for tests: each buy is recorded and answered at once with the scripted result.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Purchases.h"

namespace testing_support {

class ScriptedPurchases : public Purchases {
 public:
  void Buy(std::string_view productId, std::function<void(Result)> done) override {
    bought.emplace_back(productId);
    done(answer);
  }
  Result answer = Result::Purchased;
  std::vector<std::string> bought;
};

}  // namespace testing_support
