// The full-screen picture behind the main menu, chosen by the last unlocked pack, and its cross-fade to the
// next pack's picture.
#pragma once

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class StaticBackground : public engine::Component {
 public:
  // The pictures Build gives the background, one per pack in turn.
  static const std::vector<std::string>& DefaultBackgrounds();

  // `backgrounds` must hold at least one picture name.
  StaticBackground(engine::Image* activeBackground, engine::Image* inactiveBackground,
                   std::vector<std::string> backgrounds);

  // Builds the background stretched over `parent`, drawn behind its other children: two images (the active
  // one in front) and the fade. Valid while the parent lives.
  static StaticBackground& Build(engine::GameObject& parent);
  // The background made last; nullptr when there is none.
  static StaticBackground* Instance();

  // Both images show the picture of the last unlocked pack.
  void Actualize();
  // The back image takes the last unlocked pack's picture; after `delay` seconds the front one fades out over
  // a second and then takes that picture.
  void Change(float delay);

  // The picture in front; nullptr once its object is gone.
  engine::Image* activeBackground() const { return activeBackground_.Get(); }
  engine::Image* inactiveBackground() const { return inactiveBackground_.Get(); }
  const std::vector<std::string>& Backgrounds() const { return backgrounds_; }

 protected:
  void Awake() override;

 private:
  // The picture of the last unlocked pack; empty without pictures.
  std::string LastUnlockedPackPicture() const;

  engine::Handle<engine::Image> activeBackground_;
  engine::Handle<engine::Image> inactiveBackground_;
  std::vector<std::string> backgrounds_;
  engine::Handle<engine::Animator> animator_;
};
