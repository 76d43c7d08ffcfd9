// Purchases with real money, which the store's client makes. The store lives with the services the wiring
// chooses, so the screens reach it through this seam; until it is filled nothing can be bought.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Seam.h"

class InertPurchases;

class Purchases : public engine::Seam<Purchases, InertPurchases> {
 public:
  static constexpr std::string_view kSeamName = "Purchases";

  enum class Result { Purchased, Canceled, Failed };

  virtual ~Purchases() = default;

  // Buys one unit of `productId`; `done` runs exactly once, on the main thread, with the result. It may run
  // after the screen that asked has closed, so it must not hold on to that screen.
  virtual void Buy(std::string_view productId, std::function<void(Result)> done) = 0;
};

// Without a store every buy fails at once.
class InertPurchases : public Purchases {
 public:
  void Buy(std::string_view productId, std::function<void(Result)> done) override;
};
