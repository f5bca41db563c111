#pragma once
// Lv10_GameManagere: the first tile picture (Lv10). While the level is not won, an idle player
// (`popupInterval` seconds of game time without a press on a tile) is nudged: one tile that is
// not upright, chosen at random, punches its scale. When every tile is upright, in this order:
// the win particles and a shake of the picture, the finished picture (`spriteRenderer`) fading
// in over `duration`, the video finale (`videoFinale`: its surface fades in over 1 s and the
// video plays; at 10.5 s it fades out over 1.5 s), sound 27, and the level paused with its clock
// stopped. When the video has faded out, WinGame.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/rotating_tiles/TilePicture.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class Lv10_GameManagere : public TilePicture {
 public:
  static constexpr int kCompleteSound = 27;
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kNudgeSeconds = 0.4f;
  static constexpr float kNudgeScale = 0.2f;

  static Lv10_GameManagere* Instance();

  engine::Ref<engine::ParticleSystem> effectWin;
  engine::Ref<engine::Transform> rootObject;           // shaken when the picture is complete
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the finished picture
  float duration = 1.5f;                               // its fade-in, seconds
  engine::Ref<VideoFinale> videoFinale;                // the video's surface and player
  float timeCounter = 0.0f;                            // seconds since the last press or nudge
  float popupInterval = 3.0f;

  void OnTilePressed() override { timeCounter = 0.0f; }
  void ShowHintPopup();

  void Awake() override;
  void Update() override;

 protected:
  void PlayFinale() override;
};

}  // namespace game
