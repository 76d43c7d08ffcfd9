// A component that appends "Callback:Label" for every callback it receives, for tests that compare whole
// orders.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine::testing {

using Calls = std::vector<std::string>;

// Turns lifecycle callbacks into a flat text log. Each override passes a word to Note, which
// appends it with the label to the list given at construction. Recorders that share one list
// interleave there in call order.
class Recorder : public Component {
 public:
  Recorder(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}

  void Note(const std::string& what) { calls_.push_back(what + ":" + label_); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // The flag picks the word, so label "A" gives "Pause:A" or "Resume:A".
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // Held by reference: the list must outlive the component, since OnDestroy still writes to it.
  Calls& calls_;
  std::string label_;
};

}  // namespace engine::testing
