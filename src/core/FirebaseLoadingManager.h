// A flag holder for the end of the game's loading; the last one created is the instance.
#pragma once

#include "engine/Component.h"

class FirebaseLoadingManager : public engine::Component {
 public:
  // The component created last, or nullptr once it is destroyed; valid until the end of this frame.
  static FirebaseLoadingManager* Instance();

  bool IsGameLoaded() const { return _isGameLoaded; }
  void ApplicationLoadingComplete() { _isGameLoaded = true; }

 protected:
  void Awake() override;

 private:
  bool _isGameLoaded = false;
};
