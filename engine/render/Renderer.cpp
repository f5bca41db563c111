/*
 * Gives drawing components their place in the drawing order: the setters check a layer against the
 * module's SortingLayers before storing its id, and WorldDrawState packs id, order and material
 * into the state that a subclass submits.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderModule.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<Renderer>("Renderer")
                                               .Base<Behaviour>()
                                               .Field("sortingOrder", &Renderer::sortingOrder)
                                               .Field("material", &Renderer::material)
                                               .Property("sortingLayerName", &Renderer::sortingLayerName,
                                                         &Renderer::SetSortingLayerName);
}  // namespace

// The id alone is stored and the name is looked up on reading, so this needs a current Runtime
// with a render module.
std::string Renderer::sortingLayerName() const { return Rendering().sortingLayers().IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(const std::string& name) {
  const int id = Rendering().sortingLayers().NameToID(name);
  if (id < 0) {
    LogError("Renderer on '" + gameObject().name() + "': no sorting layer named '" + name +
             "' (add it to assets/config/sorting-layers.json)");
    return;
  }
  sortingLayerID_ = id;
}

void Renderer::SetSortingLayerID(int id) {
  if (Rendering().sortingLayers().IDToName(id).empty()) {
    LogError("Renderer on '" + gameObject().name() + "': no sorting layer has id " + std::to_string(id));
    return;
  }
  sortingLayerID_ = id;
}

DrawState Renderer::WorldDrawState() const {
  DrawState state;
  state.space = DrawSpace::World;
  state.key = SortKey{sortingLayerID_, sortingOrder, 0.0f};
  // A borrowed pointer: some holder of the material must keep it alive until the list has been
  // drawn.
  state.material = material.get();
  return state;
}

}  // namespace engine
