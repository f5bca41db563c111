/*
 * Collects the frame's geometry in shared vertex and index arrays, with one command per submission
 * marking its ranges. AddQuad goes through AddTriangles, so both get the same checks. Sorted then
 * picks out one space and orders pointers to the commands, leaving the stored arrays in submission
 * order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool DrawsBefore(const SortKey& a, const SortKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  // Farther first, so nearer pictures blend over those behind them.
  return a.distance > b.distance;
}

void DrawList::AddQuad(const DrawState& state, const std::array<Vector3, 4>& corners, const Rect& uvRect,
                       const Color& color) {
  const DrawVertex quad[4] = {
      {corners[0], Vector2(uvRect.xMin(), uvRect.yMin()), color},
      {corners[1], Vector2(uvRect.xMax(), uvRect.yMin()), color},
      {corners[2], Vector2(uvRect.xMax(), uvRect.yMax()), color},
      {corners[3], Vector2(uvRect.xMin(), uvRect.yMax()), color},
  };
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(state, quad, kQuadIndices);
}

void DrawList::AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                            std::span<const int> indices) {
  if (indices.size() % 3 != 0) {
    LogError("DrawList.AddTriangles: " + std::to_string(indices.size()) +
             " indices do not make whole triangles; nothing drawn");
    return;
  }
  // All indices are checked before anything is appended, so a rejected submission leaves no
  // partial data.
  for (int index : indices) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      LogError("DrawList.AddTriangles: index " + std::to_string(index) + " is outside the " +
               std::to_string(vertices.size()) + " vertices; nothing drawn");
      return;
    }
  }
  if (indices.empty()) return;
  DrawCommand command;
  command.state = state;
  command.objectLayer = submittingLayer_;
  command.sequence = static_cast<int>(commands_.size());
  // Ranges are taken before the inserts below. Indices are stored unshifted, relative to
  // firstVertex: a second quad gets firstVertex 4 and firstIndex 6, but its indices still run from
  // 0 to 3.
  command.firstVertex = static_cast<int>(vertices_.size());
  command.vertexCount = static_cast<int>(vertices.size());
  command.firstIndex = static_cast<int>(indices_.size());
  command.indexCount = static_cast<int>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  commands_.push_back(command);
}

// The pointers refer into commands_, so they are valid only until the next submission or Clear.
std::vector<const DrawCommand*> DrawList::Sorted(DrawSpace space) const {
  std::vector<const DrawCommand*> sorted;
  for (const DrawCommand& command : commands_) {
    if (command.state.space == space) sorted.push_back(&command);
  }
  // Stability keeps submission order for commands with equal keys.
  std::stable_sort(sorted.begin(), sorted.end(), [](const DrawCommand* a, const DrawCommand* b) {
    return DrawsBefore(a->state.key, b->state.key);
  });
  return sorted;
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  submittingLayer_ = 0;
}

}  // namespace engine
