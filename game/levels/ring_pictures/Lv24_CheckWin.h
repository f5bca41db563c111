#pragma once
// Lv24_CheckWin: the ring pictures level's referee (the scene's one Instance). Every frame, for
// each picture (`shapeGroups`, in order) not yet done whose rings are all upright (IsRingUpright;
// also in the middle of a turn): the debug line "Xong shape <n>", sound 27, the picture marked
// done, its video (`videos[i]`), the camera back to the overview over 2 s, and its rings switched
// off, so the finished picture under them shows. Once every picture is done (at once when there
// are none): the log line of the finished level, the camera back to the overview, and the final
// video (`videos[4]`: it fades in 2 s later, fades out at 7.5 s, then GameWin).
//
// `videos` holds the level's video endings (VideoFinale): entry i for picture i, entry 4 for the
// final one. They show over the whole screen, so a picture's video fades out once it has played
// (its VideoFinale's own timeline), onto the finished picture. A picture without its entry is logged and done without a video; a level without the
// final entry is logged and won 7.5 s after the last picture, without the video.
//
// Every camera move shows the circling hand guide (`handGuideArc`) where the camera goes.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/ring_pictures/ShapeGroup.h"
#include "game/mechanics/VideoFinale.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

class Lv24_CheckWin : public engine::Behaviour {
 public:
  static constexpr int kCompleteSound = 27;
  static constexpr size_t kFinalVideo = 4;
  static constexpr float kCameraBackSeconds = 2.0f;
  static constexpr float kWinWithoutVideoSeconds = 7.5f;

  static Lv24_CheckWin* Instance();

  std::vector<ShapeGroup> shapeGroups;
  std::vector<engine::Ref<VideoFinale>> videos;
  std::vector<bool> shapeCompleted;  // one per picture, made on start
  bool gameWon = false;
  engine::Ref<engine::GameObject> handGuideArc;

  // Every ring of `circles` upright (an empty list is).
  static bool IsPuzzleCompleted(const std::vector<engine::Ref<RotatingCircle>>& circles);
  // Picture `index`'s video; an index without an entry is logged.
  void ShowVideo(int index);
  // The camera back to the overview over 2 s, the hand guide shown at the overview's centre.
  void MoveCamera();
  // Moves the hand guide to `point` (its own depth kept) and switches it on.
  void ShowHandGuideAt(const engine::Vector3& point);
  // GameWin, for a level whose final video is missing.
  void Win();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CompletePicture(size_t index);
  void StartFinalSequence();
  VideoFinale* VideoAt(size_t index, const std::string& what) const;
};

}  // namespace game
