// The game-specific half of the loading sequence: the steps the loading controller runs at fixed points.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"

class LoadingCustomizerBase : public engine::Component {
 public:
  // Receives the consent answer: true, false, or none when the question was closed unanswered.
  using ConsentAction = std::function<void(std::optional<bool>)>;

  // Shows the consent question and calls consentAction once it is answered or closed.
  virtual void OnRequestGDPRConsent(ConsentAction consentAction) = 0;
  // Initialises the game's data once the service layer is up.
  virtual engine::Routine OnAfterSDKsInitializedCoroutine(bool coldStart) = 0;
  // Prepares the host object and the audio before anything else.
  virtual engine::Routine OnBeforeLoadingStartedCoroutine(bool coldStart) = 0;
  // Runs after the remote-configuration wait and the consent question.
  virtual engine::Routine OnAfterRCWaitedCoroutine(bool coldStart) = 0;
  // The loading progress, 0 to 100.
  virtual void OnProgressChanged(int progress) = 0;
  // The main scene is loaded.
  virtual void OnAfterLoad() = 0;
};
