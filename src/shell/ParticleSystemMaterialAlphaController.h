// Scales the alpha of a particle system's colour over lifetime by one value, without the changes adding up.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Gradient.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

class ParticleSystemMaterialAlphaController : public engine::Component {
 public:
  // The multiplier of the cached alphas, held between 0 and 1; 1 at first.
  float alpha = 1;
  // Caches the current (already scaled) alpha keys again at the next frame; true at first.
  bool dirty = true;
  // Applies the multiplier every frame while set; true at first.
  bool active = true;

 protected:
  // Takes the particle system of its object and caches its alpha keys.
  void Start() override;
  // Sets the colour over lifetime to the current colour keys and the cached alpha keys × alpha.
  void Update() override;

 private:
  void CacheKeys();

  engine::Handle<engine::ParticleSystem> particleSystem_;
  std::vector<engine::GradientAlphaKey> cachedAlphaKeys_;
  bool cached_ = false;
};
