#pragma once
// SurfaceCleaner: dirt, a stain, a seam or paint on an interface image, cleaned away through a
// mask. The image's own material (each surface needs a material of its own, with the
// "MaskBlend" shader) shows "_Dirty" where the mask is black and "_Clean" where it is white; a
// tool enabled on the surface paints white discs into the mask, and the surface completes itself
// once enough of the mask is white, with a 1.5 s fade to all white, then raises
// onCleaningComplete.
//
// Painting: while the primary pointer is held and a tool has enabled the surface, one dab a
// frame at the tool's last point (or at the pointer), plus one at every SetCleaningPosition. A
// dab copies the mask into memory, paints a disc of brushSize mask pixels, and copies it back.
// Dabs of one stroke are joined: a dab also paints discs every half radius back to the stroke's
// last dab, so a fast swipe leaves a band, not a chain of spots. A stroke ends when the pointer
// is up, the surface is disabled, or a point falls off the surface. Joining discs only paint:
// the count below adds one dab.
//
// Progress (percent, 0..100): a cheap count adds each dab's full area (round(brushSize² π),
// 314 at 10) capped at the mask's pixel count, and is turned into progress at most every 0.5 s
// of game time or when the pointer is released; a read-back of the mask requested every 1 s
// (one at a time) samples one byte in sixteen and replaces the count with the sampled share.
// After either, the surface completes itself when autoCompleteWhenThresholdReached and
// progress >= cleanThreshold (a progress of 100 included); cleanThreshold 100 turns the
// self-completion off. A surface completes, and raises onCleaningComplete, once in its life.
//
// Lifetime: the mask textures are made at the surface's first frame and released with it; a
// read-back that answers after the surface is gone is dropped. Without brushMaterial nothing is
// ever painted.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Readback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneEvent.h"

namespace game {

class SurfaceCleaner : public engine::Behaviour {
 public:
  static constexpr float kCompletionSeconds = 1.5f;
  static constexpr int kReadbackSampleStride = 16;  // bytes of the mask between two samples
  static constexpr int kCleanSampleAbove = 128;     // a sample brighter than this is clean

  // Editor data.
  std::shared_ptr<engine::Material> brushMaterial;  // required: receives the brush texture
  std::shared_ptr<engine::Texture> cleanTexture;    // null: a transparent texture stands in
  std::shared_ptr<engine::Texture> dirtyTexture;    // null: "_Dirty" is left as it is
  int brushSize = 10;                               // dab radius, mask pixels
  float cleanThreshold = 80.0f;                     // percent
  bool autoCompleteWhenThresholdReached = true;
  engine::SceneEvent<> onCleaningComplete;
  std::string requiredToolTag = "CleaningTool";
  int maskResolution = 256;  // mask width and height, pixels
  std::function<void(SurfaceCleaner&)> OnCorrectToolSelected;
  std::function<void(SurfaceCleaner&)> OnCorrectToolDeselected;

  // Run-time state.
  std::shared_ptr<engine::RenderTexture> maskRT;     // R8, black at start, white where clean
  std::shared_ptr<engine::Texture2D> maskTexture2D;  // the copy dabs are painted in
  std::shared_ptr<engine::Texture2D> transparentTexture;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Canvas> parentCanvas;
  float cleaningProgress = 0.0f;
  int pixelsCleaned = 0;
  int totalPixels = 0;
  bool canClean = false;
  engine::Vector2 customCleaningPosition;
  bool useCustomPosition = false;
  float progressUpdateInterval = 0.5f;  // seconds
  float progressUpdateTimer = 0.0f;
  bool needsProgressUpdate = false;
  float asyncReadbackInterval = 1.0f;  // seconds
  float asyncReadbackTimer = 0.0f;
  bool asyncReadbackPending = false;
  bool isCompletingCleaning = false;
  bool isCleaningComplete = false;  // the fade ended and onCleaningComplete was raised

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A tool starts or stops cleaning this surface.
  void EnableCleaning();
  void DisableCleaning();
  // Cleans at `screenPoint` (logical screen pixels) now, and there on every later frame.
  void SetCleaningPosition(engine::Vector2 screenPoint);
  bool RequiresTool(const std::string& toolTag) const { return toolTag == requiredToolTag; }

  // One dab where the screen point falls on the image's rectangle; nothing elsewhere.
  void CleanAtScreenPosition(engine::Vector2 screenPoint);
  // One dab at `uv` (0..1 over the mask) into `target`, joined to `strokeFrom` when given.
  void DrawBrush(engine::RenderTexture& target, engine::Vector2 uv, std::optional<engine::Vector2> strokeFrom = {});

  float GetCleaningProgress() const { return cleaningProgress; }
  // Progress from the count, then the completion test.
  void CalculateCleaningProgress();
  // Starts the completion fade unless it runs or the surface is complete.
  void CompleteCleaningFully();

 private:
  void RequestReadback();
  void OnReadback(const engine::ReadbackResult& result);
  void CheckAutoCompletion();
  engine::Routine CompletionFade();
  void WriteMask(std::span<const engine::Color> pixels);
  void PaintDisc(engine::Vector2 uv);

  std::shared_ptr<engine::Texture2D> brushTexture_;
  std::optional<engine::Vector2> strokeLastUv_;  // the stroke's last dab, while one goes on
};

}  // namespace game
