// The store's in-app review flow as routines of the component that starts them (the end-of-level dialog).
#pragma once

#include "engine/Routine.h"

class NativeReviewRequest {
 public:
  // The store offers its own review dialog here.
  static bool HasNativeRateDialog();
  // The device's iOS version; -1, as no other platform's version is known.
  static float GetFloatiOSVersion();
  // Requests the review flow and keeps its information; a failure is a deferred non-fatal report.
  static engine::Routine Prepare();
  // Launches the prepared flow and forgets its information; a failure is a deferred non-fatal report.
  static engine::Routine RequestReview();
  // Prepares, then launches no earlier than `delayTime` seconds of game time after the start (at once when
  // the preparation took longer).
  static engine::Routine RequestReviewSimple(float delayTime);
};
