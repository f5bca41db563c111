/*
 * Turns a skeleton's JSON file into a SkeletonData. The loader reads the parts in file order, then
 * the animations, since each animation's curves are checked against the parts already held. Every
 * accepted part also adds six one-key curves to the setup pose, which gives the pose the same form
 * as an animation. Errors are reported with their place in the file and loading goes on; null
 * comes back only when the file cannot be parsed. Lookups by name walk the lists and return the
 * first match.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/AnimationDataReader.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {

using nlohmann::json;

namespace {

// One setup key of a part: a curve holding `value` from time 0.
void AddSetupKey(AnimationClip& pose, const std::string& part, AnimatedProperty property, const Vector4& value,
                 std::shared_ptr<Sprite> sprite = nullptr) {
  PropertyCurve curve;
  curve.target = part;
  curve.property = property;
  curve.keys.push_back(PropertyKey{0.0f, value, std::move(sprite)});
  pose.curves.push_back(std::move(curve));
}

// The part joins data.parts only at the very end, so an entry naming itself as its parent is
// refused like an unknown name, and parent links cannot form a cycle.
void ReadPart(const json& entry, const std::string& at, SkeletonData& data, AnimationDataReader& reader) {
  SkeletonPart part;
  part.name = reader.Text(entry, "name", at);
  // The first part of a name keeps it. A later one is dropped whole, before any curve of it
  // reaches the setup pose.
  if (part.name.empty() || data.FindPart(part.name)) {
    reader.Error(at, "a part needs a \"name\" of its own");
    return;
  }
  part.parent = reader.Text(entry, "parent", at);
  if (!part.parent.empty() && !data.FindPart(part.parent)) {
    reader.Error(at + ".parent", "no earlier part named '" + part.parent + "' (list parents before their children)");
    // The part is kept but moves to the root, so a non-empty parent in the list names an earlier
    // part.
    part.parent.clear();
  }
  if (entry.contains("sprite")) part.sprite = reader.ReadSprite(entry["sprite"], at + ".sprite");
  part.order = static_cast<int>(reader.Number(entry, "order", 0.0f, at));

  // All six properties get a key even when the entry leaves them out, so the pose holds a value
  // for each of them.
  AnimationClip& pose = *data.setupPose;
  Vector3 position;
  if (entry.contains("position")) {
    position = reader.ReadVector3(entry["position"], false, 0.0f, at + ".position").value_or(position);
  }
  AddSetupKey(pose, part.name, AnimatedProperty::Position, Vector4(position.x, position.y, position.z, 0));
  Vector3 rotation;
  if (entry.contains("rotation")) {
    // A bare number is a turn about z: 30 becomes (0, 0, 30).
    if (entry["rotation"].is_number()) rotation.z = entry["rotation"].get<float>();
    else rotation = reader.ReadVector3(entry["rotation"], false, 0.0f, at + ".rotation").value_or(rotation);
  }
  AddSetupKey(pose, part.name, AnimatedProperty::Rotation, Vector4(rotation.x, rotation.y, rotation.z, 0));
  Vector3 scale = Vector3::one();
  if (entry.contains("scale")) scale = reader.ReadVector3(entry["scale"], true, 1.0f, at + ".scale").value_or(scale);
  AddSetupKey(pose, part.name, AnimatedProperty::Scale, Vector4(scale.x, scale.y, scale.z, 0));
  Color color = Color::white();
  if (entry.contains("color")) color = reader.ReadColor(entry["color"], at + ".color").value_or(color);
  AddSetupKey(pose, part.name, AnimatedProperty::Color, Vector4(color.r, color.g, color.b, color.a));
  // Keys hold a Vector4, so the flag travels in x as 1 or 0.
  const float visible = reader.Flag(entry, "visible", true, at) ? 1.0f : 0.0f;
  AddSetupKey(pose, part.name, AnimatedProperty::Visible, Vector4(visible, 0, 0, 0));
  AddSetupKey(pose, part.name, AnimatedProperty::Sprite, Vector4(), part.sprite);
  // Moved last, because the curves above still read the part's name and sprite.
  data.parts.push_back(std::move(part));
}

std::shared_ptr<Asset> LoadSkeletonData(AssetDatabase& assets, const std::string& path) {
  AnimationDataReader reader(assets, path);
  const auto file = reader.Parse();
  if (!file) return nullptr;
  auto data = std::make_shared<SkeletonData>();
  // Without a list of parts the animations are still read, but all their curves are then dropped,
  // as FindPart finds nothing.
  if (!file->contains("parts") || !(*file)["parts"].is_array()) {
    reader.Error("parts", "expected a list of parts");
  } else {
    for (size_t i = 0; i < (*file)["parts"].size(); ++i) {
      const std::string at = "parts[" + std::to_string(i) + "]";
      if ((*file)["parts"][i].is_object()) ReadPart((*file)["parts"][i], at, *data, reader);
      else reader.Error(at, "expected a part object");
    }
  }
  if (file->contains("animations") && !(*file)["animations"].is_object()) {
    reader.Error("animations", "expected an object of named animations");
  } else if (file->contains("animations")) {
    for (const auto& [name, entry] : (*file)["animations"].items()) {
      const std::string at = "animations." + name;
      auto clip = AnimationClip::Read(entry, reader, at, "part");
      // Only the curves of unknown parts go; the clip keeps its others and is still added.
      std::erase_if(clip->curves, [&](const PropertyCurve& curve) {
        if (data->FindPart(curve.target)) return false;
        reader.Error(at, "a curve keys the part '" + curve.target + "', which the skeleton does not have");
        return true;
      });
      // The clips share one file, so the name tells them apart: "walk" in skeletons/a.json gets
      // the path skeletons/a.json#walk.
      clip->SetPath(path + "#" + name);
      data->animations.emplace_back(name, std::move(clip));
    }
  }
  return data;
}

[[maybe_unused]] const bool loaderRegistered = [] {
  AssetDatabase::RegisterLoader(typeid(SkeletonData), LoadSkeletonData);
  return true;
}();

}  // namespace

// The pointer aims into `parts`, so adding or removing parts can leave it dangling.
const SkeletonPart* SkeletonData::FindPart(std::string_view name) const {
  for (const SkeletonPart& part : parts) {
    if (part.name == name) return &part;
  }
  return nullptr;
}

std::shared_ptr<AnimationClip> SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& [candidate, clip] : animations) {
    if (candidate == name) return clip;
  }
  return nullptr;
}

}  // namespace engine
