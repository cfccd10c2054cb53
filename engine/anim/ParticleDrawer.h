// Draws the live particles of one effect on a render device: each is its sprite (a square of its
// colour without one) centred on its world position, `size` metres across, tinted by its colour.
// The render system calls it where the effect sorts among the sprites: by the settings'
// sortingLayerName and sortingOrder, like a SpriteRenderer on the effect's object.
#pragma once
#include <cstddef>

namespace eng {

class Camera;
class ParticleSystem;
class RenderDevice;

// Returns how many particles were drawn (those off the canvas are skipped).
size_t DrawParticles(const ParticleSystem& system, RenderDevice& device, const Camera& camera);

}  // namespace eng
