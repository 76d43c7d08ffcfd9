// Particles as quads of the element's space.
#include "engine/ParticleSystemRenderer.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/detail/PaintContext.h"

namespace engine {

// Paints the particles of the ParticleSystem on the same object as one quad each, and nothing when
// there is none. Each position goes from simulation space through canvas space into this element's
// space, where quads are added. The constructor turns off raycasts, so particles do not block the
// pointer.
ParticleSystemRenderer::ParticleSystemRenderer() {
  SetRaycastTarget(false);
}

void ParticleSystemRenderer::SetSprite(std::string name) {
  spriteName_ = std::move(name);
  sprite_ = spriteName_.empty() ? nullptr : Sprite::Find(spriteName_);
}

void ParticleSystemRenderer::Paint(detail::PaintContext& context) const {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (system == nullptr) {
    return;
  }
  const RectTransform& rect = rectTransform();
  // Sizes are canvas units; the element's own units may be scaled.
  const Vector2 scale = rect.LossyScale();
  const detail::DrawSource source =
      sprite_ != nullptr ? detail::DrawSource::Sprite : detail::DrawSource::Solid;
  // The type is written engine::Color because the Color() method hides the plain name in this
  // class.
  const engine::Color tint = Color();
  for (const Particle& particle : system->Particles()) {
    const Vector2 at = rect.InverseTransformPoint(system->WorldPosition(particle));
    // A size of 10 under a scale of 2 gives a half of 2.5, so 5 local units cover 10 on the
    // canvas. An axis scaled to zero gets zero width instead of a division by zero.
    const Vector2 half{scale.x != 0 ? particle.size / 2 / scale.x : 0,
                       scale.y != 0 ? particle.size / 2 / scale.y : 0};
    const engine::Color color{particle.color.r * tint.r, particle.color.g * tint.g, particle.color.b * tint.b,
                              particle.color.a * tint.a};
    context.AddQuad(source, sprite_, Rect::MinMax(at - half, at + half), {0, 0, 1, 1}, context.Tinted(color));
  }
}

}  // namespace engine
