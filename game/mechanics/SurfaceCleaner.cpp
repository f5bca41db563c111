/*
 * Turns pointer or tool positions into white discs in a mask texture and measures how much of the
 * mask is white. Start builds the mask and hands it to the image's material; Update then paints,
 * and runs two timers, one for the cheap dab count and one for the read-back. Both measurements
 * write cleaningProgress and pixelsCleaned and end in CheckAutoCompletion, which may start the
 * fade. The maskTexture2D copy is shared by dabs and fade, so each loads or overwrites it whole
 * before copying it to maskRT.
 */
#include "game/mechanics/SurfaceCleaner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/input/InputState.h"
#include "engine/time/TimeState.h"

namespace game {

using namespace engine;

namespace {
// The shortest text that reads back as the same float, as the log lines expect ("80", "81.25").
std::string NumberText(float value) {
  char text[32];
  // to_chars writes no terminating zero, so the string is built from the returned end pointer.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}
}  // namespace

void SurfaceCleaner::Start() {
  image = GetComponent<Image>();
  parentCanvas = GetComponentInParent<Canvas>();
  maskRT = std::make_shared<RenderTexture>(maskResolution, maskResolution, TextureFormat::R8);
  maskRT->Clear(Color::black());
  // Same size and format as maskRT, because whole textures are copied between the two in both
  // directions.
  maskTexture2D = std::make_shared<Texture2D>(maskResolution, maskResolution, TextureFormat::R8);
  // Transparent, so cleaned places show what lies under the surface (an R8 texture would read
  // as opaque black).
  if (!cleanTexture) transparentTexture = std::make_shared<Texture2D>(maskResolution, maskResolution, TextureFormat::RGBA32);
  if (Image* picture = image.Get(); picture && picture->material) {
    Material& material = *picture->material;
    material.SetTexture("_Mask", maskRT);
    material.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    material.SetTexture("_Clean", cleanTexture ? cleanTexture : transparentTexture);
    if (dirtyTexture) material.SetTexture("_Dirty", dirtyTexture);
  } else {
    LogWarning(name() + ": the surface's Image has no material, so its cleaning cannot be seen");
  }
  // DrawBrush paints in memory and only tests that brushMaterial is set; the white pixel is for
  // the material itself.
  if (brushMaterial) {
    brushTexture_ = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32);
    brushTexture_->SetPixel(0, 0, Color::white());
    brushTexture_->Apply();
    brushMaterial->SetTexture("_BrushTex", brushTexture_);
  } else {
    LogWarning(name() + ": no brushMaterial, so this surface can never be cleaned");
  }
  cleaningProgress = 0.0f;
  pixelsCleaned = 0;
  totalPixels = maskResolution * maskResolution;
}

void SurfaceCleaner::Update() {
  InputState& input = Input();
  // Forgetting the last dab here keeps the next press from being joined to the end of the previous
  // stroke.
  if (!canClean || !input.GetMouseButton(0)) strokeLastUv_.reset();
  if (canClean && input.GetMouseButton(0)) {
    const Vector3 pointer = input.mousePosition();
    CleanAtScreenPosition(useCustomPosition ? customCleaningPosition : Vector2(pointer.x, pointer.y));
  }
  if (needsProgressUpdate) {
    progressUpdateTimer += Time().deltaTime;
    // The release forces a count at once, so a short stroke need not wait for the interval.
    if (progressUpdateTimer >= progressUpdateInterval || input.GetMouseButtonUp(0)) {
      CalculateCleaningProgress();
      progressUpdateTimer = 0.0f;
      needsProgressUpdate = false;
    }
  }
  asyncReadbackTimer += Time().deltaTime;
  // The timer keeps running while a request is open, so an answer slower than the interval is
  // followed by a new request at the next Update.
  if (asyncReadbackTimer >= asyncReadbackInterval && !asyncReadbackPending) {
    asyncReadbackTimer = 0.0f;
    RequestReadback();
  }
}

void SurfaceCleaner::OnDisable() {
  // A fade cut short by hiding the surface ends with its routine; a later showing may fade again.
  isCompletingCleaning = false;
}

void SurfaceCleaner::OnDestroy() {
  // A null maskRT also makes later calls to CleanAtScreenPosition, RequestReadback and
  // CompleteCleaningFully do nothing.
  maskRT.reset();
  maskTexture2D.reset();
  transparentTexture.reset();
}

void SurfaceCleaner::EnableCleaning() {
  canClean = true;
  if (OnCorrectToolSelected) OnCorrectToolSelected(*this);
}

void SurfaceCleaner::DisableCleaning() {
  canClean = false;
  strokeLastUv_.reset();
  // The old tool position is dropped, so after the next EnableCleaning the pointer is followed
  // until a tool gives a new point.
  useCustomPosition = false;
  if (OnCorrectToolDeselected) OnCorrectToolDeselected(*this);
}

void SurfaceCleaner::SetCleaningPosition(Vector2 screenPoint) {
  customCleaningPosition = screenPoint;
  useCustomPosition = true;
  // This dab needs neither canClean nor a held pointer; the later ones made by Update need both.
  CleanAtScreenPosition(screenPoint);
}

void SurfaceCleaner::CleanAtScreenPosition(Vector2 screenPoint) {
  // A surface shown in this frame has no mask until its first frame.
  if (!maskRT) return;
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  if (!rect) return;
  const Canvas* canvas = parentCanvas.Get();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, canvas ? canvas->eventCamera() : nullptr,
                                                               local)) {
    return;
  }
  const Rect area = rect->rect();
  // The upper edges are excluded, which keeps uv below 1 and the dab's centre inside the mask.
  if (local.x < area.xMin() || local.x >= area.xMax() || local.y < area.yMin() || local.y >= area.yMax()) {
    strokeLastUv_.reset();
    return;
  }
  // With a rectangle from x -100 to 100, local x 50 gives (50 + 100) / 200 = 0.75, which is column
  // 192 of a 256 pixel mask.
  const Vector2 uv((local.x - area.xMin()) / area.width, (local.y - area.yMin()) / area.height);
  DrawBrush(*maskRT, uv, strokeLastUv_);
  strokeLastUv_ = uv;
}

void SurfaceCleaner::PaintDisc(Vector2 uv) {
  const int width = maskTexture2D->width();
  const int height = maskTexture2D->height();
  const int cx = static_cast<int>(std::floor(uv.x * static_cast<float>(width)));
  const int cy = static_cast<int>(std::floor(uv.y * static_cast<float>(height)));
  const int radiusSquared = brushSize * brushSize;
  // The square around the centre is clipped to the texture, so a dab at the border paints a
  // partial disc. With brushSize 10 and centre 192, columns 182 to 202 are visited. The caller
  // must still call Apply.
  for (int i = std::max(0, cx - brushSize); i <= std::min(width - 1, cx + brushSize); ++i) {
    for (int j = std::max(0, cy - brushSize); j <= std::min(height - 1, cy + brushSize); ++j) {
      const int dx = cx - i;
      const int dy = cy - j;
      if (dx * dx + dy * dy <= radiusSquared) maskTexture2D->SetPixel(i, j, Color::white());
    }
  }
}

void SurfaceCleaner::DrawBrush(RenderTexture& target, Vector2 uv, std::optional<Vector2> strokeFrom) {
  if (!brushMaterial || !maskTexture2D) return;
  // Loads the current mask first; the copy back below would otherwise erase whatever the memory
  // copy lacks.
  Graphics::CopyTexture(target, *maskTexture2D);
  if (strokeFrom) {
    // Discs every half radius from the last dab (already painted) up to this one.
    const Vector2 from = *strokeFrom;
    const Vector2 maskSize(static_cast<float>(maskTexture2D->width()), static_cast<float>(maskTexture2D->height()));
    const float pixels = Vector2::Distance(Vector2::Scale(from, maskSize), Vector2::Scale(uv, maskSize));
    // A move of 64 mask pixels with brushSize 10 gives ceil(64 / 5) = 13 steps: 12 discs here and
    // the last one at uv below. The floor of 1 avoids dividing by zero for brushSize 0, and an
    // unmoved point gives 0 steps.
    const int steps = static_cast<int>(std::ceil(pixels / std::max(1.0f, 0.5f * static_cast<float>(brushSize))));
    for (int step = 1; step < steps; ++step) {
      PaintDisc(Vector2::Lerp(from, uv, static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  PaintDisc(uv);
  maskTexture2D->Apply();
  Graphics::CopyTexture(*maskTexture2D, target);
  const float size = static_cast<float>(brushSize);
  const int dabArea = Mathf::RoundToInt(size * Mathf::PI * size);
  // Overlapping dabs each count in full, so this estimate can run ahead until a read-back replaces
  // it. On a 256 pixel mask, 167 dabs of 314 make 52438 of 65536, just over 80 percent.
  pixelsCleaned = std::min(totalPixels, pixelsCleaned + dabArea);
  needsProgressUpdate = true;
}

void SurfaceCleaner::CalculateCleaningProgress() {
  // totalPixels is 0 until Start, and dividing by it would give no usable percentage.
  if (totalPixels <= 0) return;
  cleaningProgress = static_cast<float>(pixelsCleaned) / static_cast<float>(totalPixels) * 100.0f;
  CheckAutoCompletion();
}

void SurfaceCleaner::RequestReadback() {
  if (!maskRT) return;
  asyncReadbackPending = true;
  // The answer comes later, so the callback holds a Ref and checks it rather than keeping a bare
  // pointer to the surface.
  Rendering().RequestReadback(*maskRT, TextureFormat::R8, [self = Ref<SurfaceCleaner>(this)](const ReadbackResult& result) {
    SurfaceCleaner* surface = self.Get();
    if (surface && !surface->IsDestroyPending()) surface->OnReadback(result);
  });
}

void SurfaceCleaner::OnReadback(const ReadbackResult& result) {
  // Cleared before the error test, so a failed read-back does not block later requests.
  asyncReadbackPending = false;
  if (result.hasError) return;
  const std::span<const uint8_t> data = result.GetData();
  const size_t groups = data.size() / 4;
  // Two divisions by 4 match kReadbackSampleStride of 16 and must change with it, or the loop
  // could read past the data. 65536 bytes give 4096 samples, the last at byte 65520.
  const size_t samples = groups / 4;
  if (samples == 0) return;
  size_t clean = 0;
  for (size_t at = 0; at < samples * kReadbackSampleStride; at += kReadbackSampleStride) {
    if (data[at] > kCleanSampleAbove) ++clean;
  }
  cleaningProgress = static_cast<float>(clean) / static_cast<float>(samples) * 100.0f;
  // The count restarts from the measured share, so later dabs add to it: 3277 clean samples of
  // 4096 are about 80.005 percent, or 52432 pixels.
  pixelsCleaned = Mathf::RoundToInt(cleaningProgress / 100.0f * static_cast<float>(totalPixels));
  LogInfo("Async cleaning progress: " + OneDecimal(cleaningProgress) + "%");
  CheckAutoCompletion();
}

void SurfaceCleaner::CheckAutoCompletion() {
  if (!autoCompleteWhenThresholdReached || isCompletingCleaning || isCleaningComplete) return;
  if (cleanThreshold >= 100.0f || cleaningProgress < cleanThreshold) return;
  LogInfo("Auto-completing cleaning " + NumberText(cleaningProgress) + "%");
  CompleteCleaningFully();
}

void SurfaceCleaner::CompleteCleaningFully() {
  // A direct call ignores cleanThreshold, but it still needs the mask that Start creates.
  if (isCompletingCleaning || isCleaningComplete || !maskRT) return;
  StartCoroutine(CompletionFade());
}

void SurfaceCleaner::WriteMask(std::span<const Color> pixels) {
  maskTexture2D->SetPixels(pixels);
  maskTexture2D->Apply();
  Graphics::CopyTexture(*maskTexture2D, *maskRT);
}

Routine SurfaceCleaner::CompletionFade() {
  isCompletingCleaning = true;
  float elapsed = 0.0f;
  // The fade works from this one snapshot and rewrites the whole mask each frame, so dabs painted
  // meanwhile are overwritten.
  Graphics::CopyTexture(*maskRT, *maskTexture2D);
  std::vector<Color> pixels = maskTexture2D->GetPixels();
  const Color white = Color::white();
  while (elapsed < kCompletionSeconds) {
    // Each frame moves every pixel t of the way that is left, so the easing compounds.
    const float t = Mathf::Clamp01(elapsed / kCompletionSeconds);
    // At 0.5 s a frame, t is 0, 1/3 and 2/3, taking a black pixel to 0, 0.33 and 0.78 before the
    // loop ends.
    for (Color& pixel : pixels) pixel = pixel + (white - pixel) * t;
    WriteMask(pixels);
    cleaningProgress += t * (100.0f - cleaningProgress);
    elapsed += Time().deltaTime;
    co_await NextFrame();
  }
  // Inside the loop t stays below 1, so the exact white has to be written here.
  std::fill(pixels.begin(), pixels.end(), white);
  WriteMask(pixels);
  cleaningProgress = 100.0f;
  pixelsCleaned = totalPixels;
  // Both flags are settled before the event, so a listener that calls CompleteCleaningFully again
  // starts no second fade.
  isCleaningComplete = true;
  isCompletingCleaning = false;
  onCleaningComplete.Invoke();
  LogInfo("Cleaning completed");
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<SurfaceCleaner>("SurfaceCleaner")
        .Base<Behaviour>()
        .Field("brushMaterial", &SurfaceCleaner::brushMaterial)
        .Field("cleanTexture", &SurfaceCleaner::cleanTexture)
        .Field("dirtyTexture", &SurfaceCleaner::dirtyTexture)
        .Field("brushSize", &SurfaceCleaner::brushSize)
        .Field("cleanThreshold", &SurfaceCleaner::cleanThreshold)
        .Field("autoCompleteWhenThresholdReached", &SurfaceCleaner::autoCompleteWhenThresholdReached)
        .Field("onCleaningComplete", &SurfaceCleaner::onCleaningComplete)
        .Field("requiredToolTag", &SurfaceCleaner::requiredToolTag)
        .Field("maskResolution", &SurfaceCleaner::maskResolution)
        .Method("CompleteCleaningFully", &SurfaceCleaner::CompleteCleaningFully)
        .Method("CalculateCleaningProgress", &SurfaceCleaner::CalculateCleaningProgress);
}  // namespace

}  // namespace game
