// Alpha keys cached once and scaled every frame.
#include "shell/ParticleSystemMaterialAlphaController.h"

#include <algorithm>

// Start stores a particle system's alpha keys, and Update rebuilds its gradient from them each
// frame, so the colour keys stay live while alpha edits made elsewhere are overwritten until dirty
// is set.
void ParticleSystemMaterialAlphaController::Start() {
  particleSystem_ = GetComponent<engine::ParticleSystem>();
  CacheKeys();
}

void ParticleSystemMaterialAlphaController::Update() {
  engine::ParticleSystem* system = particleSystem_.Get();
  if (!active || system == nullptr) {
    return;
  }
  if (dirty || !cached_) {
    CacheKeys();
    dirty = false;
  }
  const float scale = std::clamp(alpha, 0.0F, 1.0F);
  // Scaling a copy keeps the cache intact: a key of 0.8 at alpha 0.5 gives 0.4 on each frame, not
  // 0.2 on the second.
  std::vector<engine::GradientAlphaKey> keys = cachedAlphaKeys_;
  for (engine::GradientAlphaKey& key : keys) {
    key.alpha *= scale;
  }
  engine::Gradient gradient;
  gradient.SetKeys(system->ColorOverLifetime().ColorKeys(), std::move(keys));
  system->SetColorOverLifetime(std::move(gradient));
}

void ParticleSystemMaterialAlphaController::CacheKeys() {
  if (const engine::ParticleSystem* system = particleSystem_.Get()) {
    cachedAlphaKeys_ = system->ColorOverLifetime().AlphaKeys();
    cached_ = true;
  }
}
