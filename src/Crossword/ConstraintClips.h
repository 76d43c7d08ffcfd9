// The authored clips of the circle game's views: a trigger plays its clip, which moves a weight from 0 to 1
// over the clip's length in scaled time; a boolean parameter moves its clip's weight toward 1 or 0.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

class ConstraintClips : public engine::Component {
 public:
  using Binding = std::function<void(float weight)>;

  // A clip played by `parameter` (a trigger or a boolean): `apply` receives the weight in every frame it
  // changes. The clip's name is what callers ask the length of.
  void AddClip(std::string parameter, std::string clipName, float length, Binding apply);
  // Plays the clip from weight 0; an unknown trigger does nothing.
  void SetTrigger(std::string_view parameter);
  // Moves the clip's weight toward 1 (true) or 0 (false) from where it is.
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  // Seconds of one pass of the named clip; 0 for an unknown one.
  float ClipLength(std::string_view clipName) const;
  // The weight the parameter's clip has reached; 0 for an unknown one.
  float Weight(std::string_view parameter) const;
  // Seconds until the parameter's clip comes to rest; 0 when it is at rest or unknown.
  float Remaining(std::string_view parameter) const;

 protected:
  void Update() override;

 private:
  struct Clip {
    std::string parameter;
    std::string name;
    float length = 0;
    Binding apply;
    float weight = 0;
    float target = 0;
  };
  Clip* Find(std::string_view parameter);
  const Clip* Find(std::string_view parameter) const;

  std::vector<Clip> clips_;
};
