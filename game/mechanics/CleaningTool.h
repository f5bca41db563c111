#pragma once
// CleaningTool: a draggable interface tool with a tip that cleans the SurfaceCleaner under it.
// After every drag move it looks under the tip point (a UI ray cast, front-most hit first) for
// the first hit whose object, or nearest ancestor with a surface, carries a surface that accepts
// toolTag; graphics lying over a surface do not shield it. That surface is enabled and given the
// tip point (and keeps cleaning there every frame while the finger rests); leaving it, or the
// end of the drag, disables it again.
//
// The tip point is the screen point of contactPoint seen through the canvas's camera (a
// ScreenSpaceCamera canvas), or through the main camera when the tool has no canvas; on an
// overlay canvas, or without a tip, it is the pointer position.
//
// Sounds (QRVSoundManagement): "Pick Up" on press, "Drop" on release, and soundName (a looping
// scrub sound) on every cleaning step until release.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/mechanics/BaseDraggable.h"
#include "game/mechanics/SurfaceCleaner.h"

namespace game {

class CleaningTool : public BaseDraggable {
 public:
  static constexpr const char* kPickUpSound = "Pick Up";
  static constexpr const char* kDropSound = "Drop";

  std::string soundName;  // empty: no scrub sound
  std::string toolTag = "CleaningTool";
  // Filled at the first frame with every surface of the scene's active objects when empty. The
  // tool itself finds surfaces by ray cast; the sewing needle keeps its seams here.
  std::vector<engine::Ref<SurfaceCleaner>> allSurfaceCleaners;
  engine::Ref<engine::RectTransform> contactPoint;  // the tip, a child of the tool
  bool showDebugInfo = false;
  engine::Ref<SurfaceCleaner> currentActiveSurface;
  engine::Ref<engine::Canvas> parentCanvas;  // taken at the first frame
  engine::Vector2 lastScreenPosition;

  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Gives the active surface the tip point and keeps the scrub sound going.
  virtual void UpdateCleaningPosition();
  // Enables the accepting surface under the tip (disabling the one before), or none.
  virtual void ActivateMatchingSurface();

  // The tip's screen point, as above.
  engine::Vector2 TipScreenPoint() const;

 protected:
  void OnDragUpdate() override;
  void OnDragEnd() override;

 private:
  SurfaceCleaner* FindSurfaceUnder(engine::Vector2 screenPoint) const;
};

}  // namespace game
