// The developers' look at a promotion banner ("promo-banner"): one view whose remote keys are samples, with
// the pictures the local service host serves.
#pragma once

namespace app {

class PromoBannerScene {
 public:
  static constexpr const char* kSceneName = "promo-banner";
  static constexpr const char* kPlacement = "sample";

  static void Register();
};

}  // namespace app
