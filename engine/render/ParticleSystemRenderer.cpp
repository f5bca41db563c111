/*
 * Turns the live particles of the ParticleSystem on the same object into textured quads, submitted
 * as one batch of triangles. Place works out the world centre and half size for both the bounds
 * and the drawing, so the two agree on scale and simulation space. SubmitDraws reads the system
 * without changing it and rebuilds the vertex and index buffers on each call.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/render/EffectsModule.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<ParticleSystemRenderer>("ParticleSystemRenderer")
                                               .Base<Renderer>()
                                               .Field("sprite", &ParticleSystemRenderer::sprite);

struct Placed {
  Vector3 centre;  // world
  float halfSize;  // world units
};

// Where a particle is drawn: its world centre and half its world size.
Placed Place(const ParticleSystem& system, const Particle& particle) {
  const Transform& transform = system.transform();
  // The x scale alone sizes the quad in both directions. The absolute value keeps a mirrored
  // object's particles from getting a negative size: size 1 at scale -2 gives a half size of 1.
  const float scale = std::abs(transform.lossyScale().x);
  const Vector3 centre = system.simulationSpace == ParticleSystemSimulationSpace::Local
                             ? transform.TransformPoint(particle.position)
                             : particle.position;
  return Placed{centre, 0.5f * system.SizeOf(particle) * scale};
}
}  // namespace

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return Bounds(transform().position(), Vector3::zero());
  const Placed first = Place(*system, system->particles().front());
  // Starting at a particle's own centre keeps the box from stretching to an unrelated point such
  // as the world origin.
  Bounds box(first.centre, Vector3::zero());
  for (const Particle& particle : system->particles()) {
    const Placed placed = Place(*system, particle);
    box.Encapsulate(Bounds(placed.centre, Vector3(2.0f * placed.halfSize, 2.0f * placed.halfSize, 0.0f)));
  }
  return box;
}

void ParticleSystemRenderer::SubmitDraws(DrawList& list) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return;
  DrawState state = WorldDrawState();
  const Texture* texture = sprite ? static_cast<const Texture*>(sprite->texture().get())
                                  : Effects().defaultParticleTexture().get();
  state.texture = texture;
  const Rect uv = sprite ? sprite->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
  vertices_.clear();
  indices_.clear();
  for (const Particle& particle : system->particles()) {
    const Placed placed = Place(*system, particle);
    const Color color = system->ColorOf(particle);
    const float radians = particle.rotation * Mathf::Deg2Rad;
    const Vector3 across(std::cos(radians) * placed.halfSize, std::sin(radians) * placed.halfSize, 0.0f);
    // This is `across` turned a quarter turn anticlockwise: at rotation 0 and half size 1 they are
    // (1, 0) and (0, 1), so the corners run anticlockwise from (-1, -1).
    const Vector3 up(-across.y, across.x, 0.0f);
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back(DrawVertex{placed.centre - across - up, Vector2(uv.xMin(), uv.yMin()), color});
    vertices_.push_back(DrawVertex{placed.centre + across - up, Vector2(uv.xMax(), uv.yMin()), color});
    vertices_.push_back(DrawVertex{placed.centre + across + up, Vector2(uv.xMax(), uv.yMax()), color});
    vertices_.push_back(DrawVertex{placed.centre - across + up, Vector2(uv.xMin(), uv.yMax()), color});
    // The two triangles share the diagonal from corner 0 to corner 2. For the second particle
    // `first` is 4, giving 4, 5, 6 and 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  list.AddTriangles(state, vertices_, indices_);
}

}  // namespace engine
