#pragma once
// Skeleton: a character of sprite parts (SkeletonData) playing named animations on tracks, in
// the world. The parts are built as child objects, each with a SpriteRenderer, under one child
// named "SkeletonParts" (so the object's own other children stay apart); a copy of a skeleton
// that already has them keeps and reuses them.
//
// Every frame (step 7) the current entries move on (by deltaTime x timeScale, unless frozen),
// their events and completions fire, then the parts are put in their setup pose and every track
// is applied in turn, track 0 first: a higher track wins where both key a property.
// SetAnimation replaces a track's entry and starts it from its beginning; a finished one-shot
// stays current, holding its last frame. An unknown animation name is logged and changes
// nothing. The parts are built on first use (Awake, or an earlier call from another component),
// starting `animationName` on track 0 if it is set; skeletonData is read then, and a later
// change of it is not followed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class Skeleton : public AnimatedBehaviour {
 public:
  static constexpr const char* kPartsName = "SkeletonParts";

  std::shared_ptr<SkeletonData> skeletonData;
  std::string animationName;  // played on track 0 from the start; empty for none
  bool loop = false;          // whether animationName loops
  float timeScale = 1.0f;
  bool freeze = false;        // holds every track where it is (the pose is still applied)
  bool unscaledTime = false;
  // Where the parts of a world skeleton draw: their sorting layer, and the sorting order a part
  // of order 0 gets (the others add their order). Read when the parts are built.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
  // The entry playing on `track`, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // The name of the animation on `track`, or "" when it has none.
  std::string CurrentAnimationName(int track = 0) const;
  void ClearTrack(int track);
  // The object of a part, or null.
  GameObject* FindPart(std::string_view partName) const;

  void Awake() override;
  void Advance(const TimeState& time) override;

 protected:
  // Makes the container of the parts, and one part under `parent`.
  virtual Transform& CreatePartsRoot();
  virtual GameObject& CreatePart(const SkeletonPart& part, Transform& parent);
  // Data positions are world units; a canvas skeleton scales them to canvas units.
  virtual float positionScale() const { return 1.0f; }

 private:
  bool EnsureBuilt();
  size_t PartIndex(const SkeletonPart& part) const;
  std::vector<CurveBinding> Bind(const AnimationClip& clip) const;
  void ApplyPose();

  std::shared_ptr<const SkeletonData> built_;  // the data the parts were built from
  std::vector<Ref<GameObject>> parts_;          // as built_->parts
  std::vector<CurveBinding> setupBindings_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace engine
