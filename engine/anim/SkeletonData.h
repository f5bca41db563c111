#pragma once
// SkeletonData: a character made of parts drawn as sprites, with named animations of those
// parts, loaded from a JSON file (by convention assets/skeletons/<name>.json):
//
//   { "parts": [
//       { "name": "body", "sprite": "sprites/mokri/body.svg", "order": 0 },
//       { "name": "head", "parent": "body", "sprite": "sprites/mokri/head.svg",
//         "position": [0, 1.2], "rotation": 0, "scale": 1, "color": "#FFFFFF", "visible": true, "order": 1 } ],
//     "animations": {
//       "walk": { "length": 0.8, "curves": [ { "part": "head", "property": "rotation.z",
//                                               "keys": [[0, -5], [0.4, 5], [0.8, -5]] } ] } } }
//
// A part's fields are its setup pose (positions in world units: 100 sprite pixels per unit) and
// default to no offset, no turn, scale 1, white, visible, order 0; a parent part comes before
// its children. Curves name parts with "part" and take the properties of PropertyCurve.h
// (visible shows or hides a part); animations may have events, as clips do. An animation's
// "loop" is chosen when it is played, not here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace engine {

class Sprite;

struct SkeletonPart {
  std::string name;
  std::string parent;  // empty: at the skeleton's root
  std::shared_ptr<Sprite> sprite;
  int order = 0;       // drawing order among the parts (higher on top)
};

class SkeletonData : public Asset {
 public:
  std::vector<SkeletonPart> parts;  // parents before their children
  // The setup pose as a clip of one key per property and part.
  std::shared_ptr<AnimationClip> setupPose = std::make_shared<AnimationClip>();
  std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> animations;

  const SkeletonPart* FindPart(std::string_view name) const;
  // Null when there is no animation of that name.
  std::shared_ptr<AnimationClip> FindAnimation(std::string_view name) const;
};

}  // namespace engine
