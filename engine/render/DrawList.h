#pragma once
// DrawList: everything one frame draws, filled during Render (frame step 9) and drawn at its end.
//
// How a component draws:
//   1. Derive from Drawable (below) as well as from Behaviour (or Component).
//   2. Each frame the render module walks the running scenes' active objects in hierarchy order
//      (active scene first, then the persistent one; an object's components, then its children)
//      and calls SubmitDraws(list) on every Drawable that is active and enabled.
//   3. In SubmitDraws, add quads or triangle lists with a DrawState: the space of the positions,
//      the sort key, an optional texture and material, and an optional clip rectangle.
//
//   class Badge : public Behaviour, public Drawable {
//     void SubmitDraws(DrawList& list) override {
//       DrawState state;
//       state.space = DrawSpace::Screen;                       // logical screen pixels
//       state.key = {SortKey::kOverlayCanvas, canvasOrder, 0.0f};
//       state.texture = sprite->texture().get();               // or null for a flat colour
//       list.AddQuad(state, {Vector3(100, 100), Vector3(300, 100), Vector3(300, 200),
//                            Vector3(100, 200)}, sprite->uvRect(), Color::white());
//     }
//   };
//
// Spaces. World positions are world units, projected by every enabled camera whose culling mask
// holds the submitting object's layer. Screen positions are pixels of the logical screen
// (1080 x 1920, origin bottom-left, y up; z is ignored), drawn once, after all world drawing.
//
// Order. Within a space, commands draw in SortKey order: layer, then order (both ascending),
// then distance (farther first), then submission order (so, hierarchy order). World commands
// use the sorting layer's value (SortingLayers) and the renderer's sorting order. Screen
// commands use the canvas bucket as layer (kCameraCanvas, then kOverlayCanvas on top), the
// canvas's sorting order as order, and a camera-space canvas's plane distance as distance.
//
// Textures and materials are read when the frame is drawn, at the end of Render: keep them
// alive (hold their shared_ptr in the component) for at least this frame. A texture's uv (0, 0)
// is its bottom-left corner and (1, 1) its top-right. Colours multiply the texture (straight,
// non-premultiplied alpha); blending is "source over". With a material whose shader composites,
// the shader's output replaces the texture (Material.h).
//
// Text: list.text() rasterises a string into a texture (TextService.h); draw it as a quad.
//
// Lifetime: the list is owned by the render module and cleared at the start of every Render;
// nothing submitted survives the frame. Submitting outside SubmitDraws is not supported.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;
class Material;
class TextService;
class DrawList;

enum class DrawSpace { World, Screen };

struct DrawVertex {
  Vector3 position;
  Vector2 uv;
  Color color = Color::white();
};

struct SortKey {
  // Screen-space layers: camera-space canvases draw below overlay canvases.
  static constexpr int kCameraCanvas = 0;
  static constexpr int kOverlayCanvas = 1;

  int layer = 0;          // sorting layer value (world) or canvas bucket (screen)
  int order = 0;          // sorting order within the layer
  float distance = 0.0f;  // among equal layer and order, the larger draws first
};

// True when a draws strictly before b (submission order decides the rest).
bool DrawsBefore(const SortKey& a, const SortKey& b);

struct DrawState {
  DrawSpace space = DrawSpace::World;
  SortKey key;
  const Texture* texture = nullptr;    // null: flat colour
  const Material* material = nullptr;  // null: the texture as it is, tinted by the vertex colours
  std::optional<Rect> clip;            // logical screen pixels; nothing outside it is drawn
};

// One submission as the backends see it: a range of the list's vertices and indices.
struct DrawCommand {
  DrawState state;
  int objectLayer = 0;  // layer (0..31) of the object that submitted it, for culling masks
  int sequence = 0;     // submission order
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
};

// Implemented by components that draw. The module calls SubmitDraws once per frame while the
// component is active and enabled (a non-Behaviour component: while its object is active).
class Drawable {
 public:
  virtual void SubmitDraws(DrawList& list) = 0;

 protected:
  ~Drawable() = default;
};

class DrawList {
 public:
  explicit DrawList(TextService& text) : text_(&text) {}

  // A quad with corners in the order bottom-left, bottom-right, top-right, top-left; `uvRect` is
  // the texture region mapped onto it (bottom-left corner at uvRect's min).
  void AddQuad(const DrawState& state, const std::array<Vector3, 4>& corners, const Rect& uvRect,
               const Color& color);
  // Triangles: every three indices (into `vertices`) make one. An index out of range drops the
  // whole submission with an error.
  void AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const int> indices);

  TextService& text() const { return *text_; }

  // What the backends read.
  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  // The commands of one space, in drawing order.
  std::vector<const DrawCommand*> Sorted(DrawSpace space) const;

  // The module's side: the layer of the object whose components submit next, and the reset.
  void SetSubmittingLayer(int layer) { submittingLayer_ = layer; }
  void Clear();

 private:
  TextService* text_;
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  int submittingLayer_ = 0;
};

}  // namespace engine
