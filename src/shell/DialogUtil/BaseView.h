// The common root of every screen and popup of the game: its name, the screen hit of a show, and the hide
// and back-key slots the subclasses fill.
#pragma once

#include <string>

#include "engine/Component.h"

namespace DialogUtil {

class BaseView : public engine::Component {
 public:
  // The node name of a screen or the popup name of a popup. (It hides the object name of Component.)
  virtual std::string Name() const = 0;
  // Sends the analytics screen hit for Name; the show routines call it once per show.
  virtual void ShowInternal();
  virtual void HideInternal() {}
  // Called for the device's back key when this view is the one it reaches.
  virtual void OnBackPressed() {}
};

}  // namespace DialogUtil
