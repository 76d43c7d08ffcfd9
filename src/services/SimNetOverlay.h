// The simulated network's ads as the player sees them: a full-window interstitial or rewarded video that
// takes all input and counts down, a banner strip, and the mediation debugger's list.
#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "services/MaxSdk.h"

namespace services {

class SimNetOverlay final : public engine::Component {
 public:
  static void ShowFullScreen(bool rewarded, const MaxSdk::OverlayTimings& timings);
  static void HideFullScreen();
  // A strip of `heightPoints` density-independent points at the last position set.
  static void ShowBanner(float heightPoints);
  static void HideBanner();
  static void SetBannerPosition(int position);
  static void SetBannerColor(engine::Color color);
  static void ShowDebugger(const std::vector<std::string>& lines);

 protected:
  // Rewrites the countdown and lets the close button in once allowed.
  void Update() override;

 private:
  bool rewarded_ = false;
  double shownAt_ = 0;
  MaxSdk::OverlayTimings timings_;
  engine::Handle<engine::Text> countdown_;
  engine::Handle<engine::Button> close_;
};

}  // namespace services
