// The levels table: per level, the load of its real scene (to its first frame stepped) and the
// cost of a frame at its busiest moment, drawn headless (SDL's offscreen software renderer at
// 540 x 960, the program's --headless path), as the median and the 99th percentile of the timed
// frames (columns load_ms, p50_us, p99_us; docs/performance.md). With $DISPLAY set, each case is
// played twice more, its frames paced at 60 a second: in a 1080 x 1920 window on the renderer
// the program gets there (win_: the wall time; win_main_cpu_: the processor time of the thread
// that plays it, ours and the driver's work on it; win_all_cpu_: that of every thread, the
// driver's fill threads too), and with nothing drawn (ours_cpu_: the processor time of the
// thread that plays it, for the game's logic, physics, the draw list and everything painted on
// the CPU; a video's next picture, painted on a worker, counts only when the frame paints it
// itself). A case names its scene and what a finger keeps doing so every timed frame is that
// busiest moment; one case a level, in the catalogue's order.
#include <SDL2/SDL_hints.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/levels/car_repair/CarFinal30.h"
#include "game/levels/carpet_cleaning/Lv6_BotGiat.h"
#include "game/levels/carpet_cleaning/Lv6_GameManager.h"
#include "engine/core/Quaternion.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/levels/makeup_box/MakeupBox.h"
#include "game/levels/makeup_box/MakeupBoxListItem.h"
#include "game/levels/picture_puzzles/Lv6_Puzzle.h"
#include "game/levels/picture_puzzles/Lv7_8_Puzzle.h"
#include "game/levels/princess/Room_Manager.h"
#include "game/levels/rotating_tiles/SquareTile.h"
#include "game/mechanics/CleaningTool.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTimedFrames = 300;

// Where a case's frames go.
enum class Drawing {
  kHeadless,  // the offscreen software renderer at 540 x 960
  kWindow,    // a 1080 x 1920 window on the renderer SDL picks (OpenGL under X)
  kNothing,   // the null backend: everything of a frame but the renderer's work
};

struct LevelScene {
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<InputInjector> finger;
  int frame = 0;

  bool Open(const std::string& scene, Drawing drawing) {
    RuntimeConfig config;
    config.echoLog = false;
    config.drawFrames = drawing != Drawing::kNothing;
    config.useWindow = drawing == Drawing::kWindow;
    config.prefsOnDisk = false;
    if (drawing == Drawing::kWindow) {
      // A headless case before this one left SDL on its offscreen driver.
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    runtime = std::make_unique<Runtime>(config);
    const bool window = drawing == Drawing::kWindow;
    Rendering().window.width = window ? 1080 : 540;
    Rendering().window.height = window ? 1920 : 960;
    std::string error;
    if (!Rendering().Open(error) || !runtime->scenes.LoadScene(scene)) return false;
    runtime->scenes.PerformPendingLoad();
    finger = std::make_unique<InputInjector>(runtime->input);
    runtime->Step(kFrame);
    return true;
  }
  static Vector2 Screen(Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); }
  // A tap at a world point: down now, up at the next frame.
  void Tap(Vector3 world) { finger->Tap(Screen(world)); }
};

struct LevelCase {
  const char* scene;
  const char* moment;
  // Called before every frame with the frame's number, to keep the moment going.
  std::function<void(LevelScene&, int frame)> drive;
  // Frames played (with `drive`) before the timing starts, to reach the moment.
  int warmUpFrames = 0;
};

// Lv1: every task done, as the last tool leaves it: the finale's surface fades in over 1.5 s and
// the video plays over the level.
void FinishGrooming() {
  game::Lv5_GameStateManager& manager = *game::Lv5_GameStateManager::Instance();
  for (const auto* spots : {&manager.dirtSpots, &manager.wounds, &manager.teethStains}) {
    for (const Ref<GameObject>& spot : *spots) Destroy(spot.Get());
  }
  manager.hairs.clear();
  manager.toothpasteApplied = true;
  manager.brushingDone = true;
  manager.necklaceWorn = true;
}
constexpr int kGroomingVideoFrom = 90;

// Lv2: a tap on the chest every 20 frames sends out its nine pieces; a second after the last, a
// finger takes the middle piece.
constexpr int kChestTapEvery = 20;
constexpr int kChestPieces = 9;
constexpr int kCarryFrom = kChestTapEvery * kChestPieces + 60;

// Lv16: the cat dragged onto its cushion in 11 frames; once it has glided there, the brush is taken.
constexpr int kCatPlacedFrames = 45;

// Lv32: the chest opened and its nine pieces out, a tap every 20 frames (the gate that holds the
// chest after three is lifted here, as placing them would); then a finger takes the bed.
constexpr int kRoomTaps = 10;
constexpr int kRoomCarryFrom = kChestTapEvery * kRoomTaps + 60;

// A finger's drag between two world points: down, 20 moves, up, one drag every kFramesADrag frames.
struct WorldDrag {
  Vector3 from, to;
};
constexpr int kFramesADrag = 30;

void PlayDrags(LevelScene& level, int frame, std::span<const WorldDrag> drags) {
  if (frame >= kFramesADrag * static_cast<int>(drags.size())) return;
  const WorldDrag& drag = drags[static_cast<size_t>(frame / kFramesADrag)];
  const int step = frame % kFramesADrag;
  if (step == 0) level.finger->Down(LevelScene::Screen(drag.from));
  if (step > 0 && step <= 20) level.finger->Move(LevelScene::Screen(Vector3::Lerp(drag.from, drag.to, step / 20.0f)));
  if (step == 21) level.finger->Up(LevelScene::Screen(drag.to));
}

// Lv14: the six cake pieces carried onto their places; a second and a half later the win
// particles fly and the video plays over the level.
const WorldDrag kCakeDrags[] = {{{-3.0f, -3.7f, 0}, {-2.48f, 0.5f, 0}}, {{0.3f, -4.1f, 0}, {0.0f, 0.5f, 0}},
                                {{3.0f, -6.9f, 0}, {2.48f, 0.5f, 0}},   {{3.2f, -3.6f, 0}, {-1.02f, 1.98f, 0}},
                                {{-3.1f, -7.2f, 0}, {1.02f, 1.98f, 0}}, {{0.1f, -7.3f, 0}, {0.0f, 3.71f, 0}}};
constexpr int kCakeDragFrames = kFramesADrag * 6;

// Lv22: the six pieces dragged onto their spots, 30 frames each; a second and a half later the
// finale is at its fullest (the lights, the dance, the pulsing doll and the video over them).
const WorldDrag kStageDrags[] = {{{-4.0f, -1.4f, 0}, {-1.8f, 1.45f, 0}}, {{4.0f, -1.4f, 0}, {-1.8f, 4.15f, 0}},
                                 {{-4.0f, -4.7f, 0}, {1.8f, 1.45f, 0}},  {{4.0f, -4.7f, 0}, {0.0f, 4.15f, 0}},
                                 {{-4.0f, -7.9f, 0}, {0.0f, 1.45f, 0}},  {{4.0f, -7.9f, 0}, {1.8f, 4.15f, 0}}};

// Lv3: the tap on the cat picture zooms the camera onto it in 2 s; then a finger circles its
// outer ring.
constexpr Vector3 kCatPicture{-5.0f, 6.0f, 0.0f};
constexpr int kRingCircleFrom = 130;

// Lv10: the last tile's pop and quarter turn (0.42 s), then the finale at its fullest.
constexpr int kTileFinaleFrom = 40;
constexpr int kStageDragFrames = kFramesADrag * 6;

// Lv24: both bins dragged onto their spots, then a finger held and swept to and fro over the
// floor, so the doll keeps walking after it.
const WorldDrag kBinDrags[] = {{{-3.3f, -7.4f, 0}, {-3.0f, 0.3f, 0}}, {{3.3f, -7.4f, 0}, {3.0f, 0.3f, 0}}};
constexpr int kBinDragFrames = kFramesADrag * 2;

// A finger that presses at `press` and then sweeps to and fro between the world points `from`
// and `to`, a sweep each way every second.
std::function<void(LevelScene&, int)> CarryToAndFro(Vector3 press, Vector3 from, Vector3 to) {
  return [=](LevelScene& level, int frame) {
    if (frame == 0) {
      level.finger->Down(LevelScene::Screen(press));
      return;
    }
    const float along = std::abs(static_cast<float>(frame % 120) / 60.0f - 1.0f);
    level.finger->Move(LevelScene::Screen(Vector3::Lerp(from, to, along)));
  };
}

// Lv25: the brush, usable 1.56 s in, held and rubbed in rows over the doll's dust, which never
// finishes (the tool's tip, not the finger, goes over the dust).
constexpr int kBrushUsableFrames = 100;

void RubDust(LevelScene& level, int frame) {
  const auto screen = [](const Transform& transform) {
    return RectTransformUtility::WorldToScreenPoint(Camera::main(), transform.position());
  };
  const GameObject& brush = *Find("Brush");
  const Vector2 grip = screen(brush.transform());
  if (frame == kBrushUsableFrames) {
    level.finger->Down(grip);
    return;
  }
  const Vector2 tip = screen(*brush.GetComponent<game::CleaningTool>()->contactPoint);
  const auto corners = dynamic_cast<const RectTransform&>(Find("Dust")->transform()).GetWorldCorners();
  const Vector2 low = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[0]);
  const Vector2 high = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[2]);
  const float across = std::abs(static_cast<float>(frame % 40) / 20.0f - 1.0f);
  const float up = static_cast<float>((frame / 40) % 9) / 8.0f;
  const Vector2 onDust(Mathf::Lerp(low.x, high.x, 0.1f + 0.8f * across), Mathf::Lerp(low.y, high.y, 0.1f + 0.8f * up));
  level.finger->Move(onDust - (tip - grip));
}

// Lv6: scrubbing, as the bottle leaves it: step 3 open and 25 detergent objects over the carpet
// (five rows of five), for the machine to turn into suds and work up more.
void LayDetergentForScrubbing() {
  game::Lv6_GameManager& manager = *game::Lv6_GameManager::Instance();
  manager.step1 = false;
  manager.step3 = true;
  const GameObject& detergent = *Find("DetergentBottle")->GetComponent<game::Lv6_BotGiat>()->objSpawn;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const Vector3 at(-2.6f + 1.3f * static_cast<float>(column), 0.03f, -2.6f + 1.3f * static_cast<float>(row));
      manager.botgiat.emplace_back(Instantiate(detergent, at, Quaternion::Euler(90.0f, 0.0f, 0.0f)));
    }
  }
}

// Lv7, Lv8: every piece on its outline, as once the last one has been dropped there.
void FinishPicture(game::PolledPuzzleManager& manager) {
  for (const auto& piece : manager.puzzlePieces) piece->isPlaced = true;
  manager.CheckWinCondition();
}

const std::vector<LevelCase>& Cases() {
  static const std::vector<LevelCase> cases = {
      {"Lv1", "the finale: the video playing over the groomed doll",
       [](LevelScene&, int frame) {
         if (frame == 0) FinishGrooming();
       },
       kGroomingVideoFrom},
      {"Lv2", "every piece out of the chest and floating, one carried back and forth under its slot",
       [](LevelScene& level, int frame) {
         if (frame < kChestTapEvery * kChestPieces) {
           if (frame % kChestTapEvery == 0) level.Tap(Vector3(0.0f, -7.2f, 0.0f));
           return;
         }
         const auto screen = [](Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); };
         if (frame == kCarryFrom) level.finger->Down(screen(Vector3(0.0f, -2.7f, 0.0f)));
         if (frame > kCarryFrom) level.finger->Move(screen(Vector3(frame % 2 ? 1.5f : 2.5f, 1.2f, 0.0f)));
       },
       kCarryFrom + 2},
      {"Lv3", "zoomed onto the cat, its outer ring circled round and round by the finger",
       [](LevelScene& level, int frame) {
         if (frame == 0) level.Tap(kCatPicture);
         if (frame < kRingCircleFrom) return;
         const float turn = static_cast<float>(frame - kRingCircleFrom) * 0.05f;
         const Vector3 onRing = kCatPicture + Vector3(2.5f * std::cos(turn), 2.5f * std::sin(turn), 0.0f);
         if (frame == kRingCircleFrom) {
           level.finger->Down(level.Screen(onRing));
         } else {
           level.finger->Move(level.Screen(onRing));
         }
       },
       kRingCircleFrom + 2},
      {"Lv4", "the paw swinging its doll over the holes while the hand guide shows the tap",
       [](LevelScene&, int) {}},
      {"Lv5", "the top key chain held and swept to and fro over the pile",
       CarryToAndFro(Vector3(3.0f, -7.4f, 0.0f), Vector3(-4.0f, -6.0f, 0.0f), Vector3(4.0f, -6.0f, 0.0f))},
      {"Lv6", "the machine scrubbing to and fro over the carpet, turning detergent into suds and working up more",
       [carry = CarryToAndFro(Vector3(1.0f, 0.9f, -5.4f), Vector3(-2.7f, 0.9f, -1.0f), Vector3(2.7f, 0.9f, 0.5f))](
           LevelScene& level, int frame) {
         if (frame == 0) LayDetergentForScrubbing();
         carry(level, frame);
       },
       240},
      {"Lv7", "the finale: the sailboat picture pulsing, the confetti and the video over them",
       [](LevelScene&, int frame) {
         if (frame == 0) FinishPicture(*game::Lv6_PuzzleManager::Instance());
       },
       90},
      {"Lv8", "the finale: the night sky picture pulsing under the confetti",
       [](LevelScene&, int frame) {
         if (frame == 0) FinishPicture(*game::Lv7_8_PuzzleManager::Instance());
       },
       30},
      {"Lv9", "the fish swinging on their ropes while a finger slashes to and fro under them, the trail drawn",
       [](LevelScene& level, int frame) {
         // The segment test runs on every frame of the slash; it stays below the ropes.
         if (frame == 0) level.finger->Down(LevelScene::Screen(Vector3(-3.0f, -1.0f, 0.0f)));
         const float x = (frame / 20) % 2 ? 3.0f - 0.3f * (frame % 20) : -3.0f + 0.3f * (frame % 20);
         level.finger->Move(LevelScene::Screen(Vector3(x, -1.0f, 0.0f)));
       },
       60},
      {"Lv10", "the finale: confetti, the picture shaking and fading in, the video over it",
       [](LevelScene& level, int frame) {
         if (frame != 0) return;
         // Every tile upright but the first, which the tap turns into place.
         for (game::SquareTile* tile : FindObjectsOfType<game::SquareTile>()) tile->transform().SetEulerAngles(Vector3::zero());
         Find("Picture/Tile0")->transform().SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
         level.Tap(Vector3(-3.06f, 3.06f, 0.0f));
       },
       kTileFinaleFrom},
      {"Lv11", "the first rib swung open and shut around the pivot, over the closed ribs",
       [](LevelScene& level, int frame) {
         const auto around = [](float degrees) {
           const float radians = degrees * Mathf::Deg2Rad;
           return LevelScene::Screen(Vector3(3.5f * std::cos(radians), -3.2f + 3.5f * std::sin(radians), 0.0f));
         };
         if (frame == 0) {
           level.finger->Down(around(0.0f));
           return;
         }
         level.finger->Move(around(170.0f * std::abs(static_cast<float>(frame % 120) / 60.0f - 1.0f)));
       }},
      {"Lv12", "a torn piece carried to and fro between the table and the board, over the other pieces",
       CarryToAndFro(Vector3(2.5f, -7.6f, 0.0f), Vector3(2.5f, -7.6f, 0.0f), Vector3(-1.5f, 3.9f, 0.0f))},
      {"Lv13", "the snowman's body, the biggest piece, carried to and fro over the yard and the places",
       CarryToAndFro(Vector3(-2.3f, -6.3f, 0.0f), Vector3(-2.3f, -6.3f, 0.0f), Vector3(-2.3f, 1.7f, 0.0f))},
      {"Lv14", "the cake finished: the win particles flying and the video playing over the level",
       [](LevelScene& level, int frame) { PlayDrags(level, frame, kCakeDrags); }, kCakeDragFrames + 90},
      {"Lv15", "the rabbits popping up out of their burrows one after another, a touch every 5 frames",
       [](LevelScene& level, int frame) {
         static const Vector3 kEars[] = {{-2.6f, 3.3f, 0}, {2.6f, 3.7f, 0}, {0.0f, 0.7f, 0},
                                         {-2.9f, -2.3f, 0}, {2.8f, -1.9f, 0}, {0.0f, -5.2f, 0}};
         if (frame % 5 == 0 && frame / 5 < 6) level.Tap(kEars[frame / 5]);
       }},
      {"Lv16", "the brush scrubbed to and fro over the placed cat, its hairs falling and sticking",
       [](LevelScene& level, int frame) {
         const auto screen = [](Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); };
         if (frame == 0) level.finger->Down(screen(Vector3(-2.6f, -6.2f, 0.0f)));  // the cat
         if (frame > 0 && frame <= 10) level.finger->Move(screen(Vector3(-2.6f + 0.26f * frame, -6.2f + 0.62f * frame, 0.0f)));
         if (frame == 11) level.finger->Up(screen(Vector3(0.0f, 0.0f, 0.0f)));
         if (frame == kCatPlacedFrames) level.finger->Down(screen(Vector3(3.2f, -6.5f, 0.0f)));  // the brush's grip
         if (frame <= kCatPlacedFrames) return;
         const float x = -1.6f + 3.2f * std::abs(static_cast<float>(frame % 60) / 30.0f - 1.0f);
         const float y = -2.8f + 0.7f * static_cast<float>((frame / 60) % 5);
         level.finger->Move(screen(Vector3(x, y, 0.0f)));
       },
       kCatPlacedFrames + 2},
      {"Lv17", "a piece of trash carried to and fro over the floor while the two dolls wave",
       CarryToAndFro(Vector3(-3.9f, -4.6f, 0.0f), Vector3(-4.0f, -3.5f, 0.0f), Vector3(4.0f, -3.5f, 0.0f))},
      {"Lv18", "a tap every 20 frames turning the tiles across the grid, which never completes",
       [](LevelScene& level, int frame) {
         if (frame == 0) {
           for (game::SquareTile* tile : FindObjectsOfType<game::SquareTile>()) tile->correctAngles.clear();
         }
         if (frame % 20 != 0) return;
         const int tile = (frame / 20) % 9;
         level.Tap(Vector3(3.06f * static_cast<float>(tile % 3 - 1), 3.06f * static_cast<float>(1 - tile / 3), 0.0f));
       }},
      {"Lv19", "a letter carried to and fro over the other letters and the stamps on the desk",
       CarryToAndFro(Vector3(-0.3f, -5.0f, 0.0f), Vector3(-3.5f, -6.5f, 0.0f), Vector3(3.5f, -1.5f, 0.0f))},
      {"Lv20", "the door open, the hint pulsing, a doll carried to and fro over the nine stacks",
       [carry = CarryToAndFro(Vector3(-0.167f, 1.784f, 0.0f), Vector3(-3.3f, 2.0f, 0.0f), Vector3(3.3f, 2.0f, 0.0f))](
           LevelScene& level, int frame) {
         if (frame == 0) {
           // As after the key is turned in the lock; the press lifts the middle stack's top doll.
           game::Lv20_GameManagere& manager = *game::Lv20_GameManagere::Instance();
           manager.door->SetAnimation(0, "open", false);
           manager.isDoorOpen = true;
           manager.checkInterval = 0.5f;  // a pulse in every stretch of timed frames
           manager.TryStartHintRoutine();
         }
         carry(level, frame);
       }},
      {"Lv21", "a shoe carried to and fro between the floor and the open shelf",
       CarryToAndFro(Vector3(0.2f, -5.0f, 0.0f), Vector3(0.2f, -5.0f, 0.0f), Vector3(0.2f, 4.0f, 0.0f))},
      {"Lv22", "the finale: lights, the dancing doll pulsing, the video over the stage",
       [](LevelScene& level, int frame) { PlayDrags(level, frame, kStageDrags); }, kStageDragFrames + 90},
      {"Lv23", "the mower driven to and fro along the foot of the uncut lawn, facing the finger",
       [](LevelScene& level, int frame) {
         const auto screen = [](Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); };
         const Vector3 point(frame % 240 < 120 ? 4.0f : -4.0f, -7.6f, 0.0f);
         if (frame == 0) {
           level.finger->Down(screen(point));
           return;
         }
         level.finger->Move(screen(point));
       }},
      {"Lv24", "the doll walking to and fro after a finger held over the floor, the two bins on their spots",
       [walk = CarryToAndFro(Vector3(-1.5f, 0.8f, 0.0f), Vector3(-1.5f, 0.8f, 0.0f), Vector3(1.5f, 0.8f, 0.0f))](
           LevelScene& level, int frame) {
         if (frame < kBinDragFrames) {
           PlayDrags(level, frame, kBinDrags);
         } else {
           walk(level, frame - kBinDragFrames);
         }
       },
       kBinDragFrames + 60},
      {"Lv25", "the brush held and rubbed in rows over the doll's dust, which never finishes",
       [](LevelScene& level, int frame) {
         if (frame == 0) Find("Dust")->GetComponent<game::SurfaceCleaner>()->cleanThreshold = 100.0f;  // no completion
         if (frame >= kBrushUsableFrames) RubDust(level, frame);
       },
       kBrushUsableFrames + 2},
      {"Lv26", "the spray held and rubbed over the guitar's mud, which never finishes",
       [](LevelScene& level, int frame) {
         if (frame == 0) {
           Find("BodyMud")->GetComponent<game::SurfaceCleaner>()->cleanThreshold = 100.0f;  // no completion
           level.finger->Down(Vector2(170, 195));
           return;
         }
         // The bottle's tip is 200 px above the finger: rows to and fro across the body.
         const float x = 360.0f + 300.0f * std::abs(static_cast<float>(frame % 40) / 20.0f - 1.0f);
         const float y = 380.0f + 40.0f * static_cast<float>((frame / 40) % 12);
         level.finger->Move(Vector2(x, y));
       }},
      {"Lv27", "the kitten's head carried to and fro between the tray and its outline",
       CarryToAndFro(Vector3(-2.8f, -6.3f, 0.0f), Vector3(-2.8f, -6.3f, 0.0f), Vector3(0.0f, 2.6f, 0.0f))},
      {"Lv28", "the roller rubbed over the red car's paint, which never finishes",
       [](LevelScene& level, int frame) {
         if (frame == 0) {
           // The car washed and mounted, as 0.5 s after the new wheel is on.
           game::CarFinal30& gate = *game::CarFinal30::Instance();
           gate.carNew->SetActive(false);
           gate.redCar->SetActive(true);
           gate.redCar30->cleanThreshold = 100.0f;  // no completion
           level.finger->Down(Vector2(870, 195));
           return;
         }
         // The roller's tip is 90 px above the finger: rows to and fro across the car.
         const float x = 180.0f + 720.0f * std::abs(static_cast<float>(frame % 40) / 20.0f - 1.0f);
         const float y = 800.0f + 40.0f * static_cast<float>((frame / 40) % 9);
         level.finger->Move(Vector2(x, y));
       }},
      {"Lv29", "a ball always in the air: lifted, put back, lifted again",
       [](LevelScene& level, int frame) {
         if (frame % 15 == 0) level.Tap(Vector3(-4.25f, -1.2f, 0.0f));
       }},
      {"Lv30", "a ball dragged to and fro across the others on its shelf, knocking its neighbours",
       [](LevelScene& level, int frame) {
         const float x = -3.0f + 1.5f * std::sin(static_cast<float>(frame) * 0.1f);
         if (frame == 0) level.finger->Down(level.Screen(Vector3(-4.7f, 4.36f, 0.0f)));
         level.finger->Move(level.Screen(Vector3(x, 4.5f, 0.0f)));
       }},
      {"Lv31", "the box open and an item carried round in circles over the tray",
       [](LevelScene& level, int frame) {
         if (frame == 0) {
           // The open box with its items in, as 1.5 s after the tap on the closed box.
           game::MakeupBox::Instance()->ShowMakeupBox();
           game::MakeupBoxListItem::Instance()->ShowAllItems();
           return;
         }
         if (frame == 1) {
           level.finger->Down(Vector2(180, 230));  // the lipstick
           return;
         }
         const float turn = static_cast<float>(frame) * 0.1f;
         level.finger->Move(Vector2(540.0f + 260.0f * std::cos(turn), 700.0f + 200.0f * std::sin(turn)));
       }},
      {"Lv32", "the room's nine pieces out of the chest and floating, the bed carried to and fro over the room",
       [](LevelScene& level, int frame) {
         if (frame == 0) engine::FindObjectOfType<game::Room_Manager>()->requiredCorrectPiecesBeforeContinue = kRoomTaps;
         if (frame < kChestTapEvery * kRoomTaps) {
           if (frame % kChestTapEvery == 0) level.Tap(Vector3(0.0f, -7.0f, 0.0f));
           return;
         }
         if (frame == kRoomCarryFrom) level.finger->Down(LevelScene::Screen(Vector3(3.7f, -5.5f, 0.0f)));
         if (frame > kRoomCarryFrom) level.finger->Move(LevelScene::Screen(Vector3(frame % 2 ? 1.5f : 2.5f, 1.2f, 0.0f)));
       },
       kRoomCarryFrom + 2},
  };
  return cases;
}

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration) { return std::chrono::duration<double, std::micro>(duration).count(); }

// The value below which `share` (0..1) of the sorted `values` lie.
double Percentile(std::vector<double>& values, double share) {
  if (values.empty()) return 0.0;
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

// Plays the opened scene up to the case's busiest moment.
void WarmUp(LevelScene& scene, const LevelCase& level) {
  while (scene.frame < level.warmUpFrames) {
    level.drive(scene, scene.frame++);
    scene.runtime->Step(kFrame);
  }
}

// Processor time used so far by the calling thread, or by every thread of the process.
Clock::duration ProcessorTime(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// One timed frame of the moment, in microseconds: its wall time, the processor time of the
// thread that plays it, and that of every thread (the GL driver's fill runs on its own).
struct FrameTime {
  double wall = 0.0;
  double mainThread = 0.0;
  double allThreads = 0.0;
};

FrameTime TimeFrame(LevelScene& scene, const LevelCase& level) {
  const Clock::duration threadStart = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
  const Clock::duration processStart = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
  const Clock::time_point start = Clock::now();
  level.drive(scene, scene.frame++);
  scene.runtime->Step(kFrame);
  return {Microseconds(Clock::now() - start), Microseconds(ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - threadStart),
          Microseconds(ProcessorTime(CLOCK_PROCESS_CPUTIME_ID) - processStart)};
}

// The moment's timed frames played apart from the benchmark's loop, each in its own 1/60 s as
// the program paces them (work handed to worker threads has the time it has there); empty when
// the scene cannot open.
std::vector<FrameTime> TimeFrames(const LevelCase& level, Drawing drawing) {
  LevelScene scene;
  std::vector<FrameTime> frames;
  if (!scene.Open(level.scene, drawing)) return frames;
  WarmUp(scene, level);
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    const Clock::time_point slotEnd = Clock::now() + std::chrono::microseconds(16667);
    frames.push_back(TimeFrame(scene, level));
    std::this_thread::sleep_until(slotEnd);
  }
  return frames;
}

// The median and the 99th percentile of one of the frames' times, as counters `name`_p50_us
// and `name`_p99_us (the headless frames' wall time has no prefix: p50_us, p99_us).
void CountPercentiles(benchmark::State& state, const std::string& name, const std::vector<FrameTime>& frames,
                      double FrameTime::*time) {
  std::vector<double> values;
  for (const FrameTime& frame : frames) values.push_back(frame.*time);
  const std::string prefix = name.empty() ? "" : name + "_";
  state.counters[prefix + "p50_us"] = Percentile(values, 0.5);
  state.counters[prefix + "p99_us"] = Percentile(values, 0.99);
}

void BM_LevelFrame(benchmark::State& state, const LevelCase& level) {
  std::vector<FrameTime> frames;
  {
    LevelScene scene;
    const Clock::time_point loadStart = Clock::now();
    if (!scene.Open(level.scene, Drawing::kHeadless)) {
      state.SkipWithError("the scene or the renderer did not open");
      return;
    }
    state.counters["load_ms"] = Microseconds(Clock::now() - loadStart) / 1000.0;
    WarmUp(scene, level);
    frames.reserve(kTimedFrames);
    for (auto _ : state) frames.push_back(TimeFrame(scene, level));
  }
  CountPercentiles(state, "", frames, &FrameTime::wall);
  if (std::getenv("DISPLAY") != nullptr) {
    const std::vector<FrameTime> window = TimeFrames(level, Drawing::kWindow);
    const std::vector<FrameTime> ours = TimeFrames(level, Drawing::kNothing);
    if (window.empty() || ours.empty()) {
      state.SkipWithError("the window did not open");
      return;
    }
    CountPercentiles(state, "win", window, &FrameTime::wall);
    CountPercentiles(state, "win_main_cpu", window, &FrameTime::mainThread);
    CountPercentiles(state, "win_all_cpu", window, &FrameTime::allThreads);
    CountPercentiles(state, "ours_cpu", ours, &FrameTime::mainThread);
  }
  state.SetLabel(level.moment);
}

[[maybe_unused]] const bool registered = [] {
  for (const LevelCase& level : Cases()) {
    benchmark::RegisterBenchmark((std::string("BM_LevelFrame/") + level.scene).c_str(), BM_LevelFrame, level)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kTimedFrames);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
