#pragma once
// AnimationDataReader: reads the parts that clip, controller and skeleton files share, and
// reports every problem as "file: where: what" (an error each). What is sound is kept; a bad
// key or curve is left out.
//
// Curves: [{"path" (or "part"): "Arm", "property": "rotation.z", "interpolation": "step",
//           "keys": [[time, value], ...]}]
// Key values: a number, [x, y(, z)] for positions, rotations and scales (a rotation number is
// its z; a scale number scales x, y and z), "#RRGGBB(AA)" or [r, g, b(, a)] for colours, a
// number for alpha, true / false for active and visible, a sprite path or null for sprites.
// Events: [{"time": 0.5, "function": "OnStep", one of "int" / "float" / "string" / "bool"}].
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/PropertyCurve.h"

namespace engine {

class AssetDatabase;
class Sprite;

class AnimationDataReader {
 public:
  AnimationDataReader(AssetDatabase& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

  // The file parsed; nullopt (after an error) when it cannot be read or is not JSON.
  std::optional<nlohmann::json> Parse();

  void Error(std::string_view where, std::string_view message);
  const std::string& file() const { return file_; }

  std::vector<PropertyCurve> ReadCurves(const nlohmann::json& list, std::string_view where, const char* targetKey);
  std::vector<AnimationEvent> ReadEvents(const nlohmann::json& list, std::string_view where);

  // Optional fields of an object: the default when absent, an error when of another type.
  float Number(const nlohmann::json& object, const char* key, float fallback, std::string_view where);
  bool Flag(const nlohmann::json& object, const char* key, bool fallback, std::string_view where);
  std::string Text(const nlohmann::json& object, const char* key, std::string_view where);
  // [x, y(, z)] (missing z: `fallbackZ`), or one number for all three when `uniform`.
  std::optional<Vector3> ReadVector3(const nlohmann::json& value, bool uniform, float fallbackZ,
                                     std::string_view where);
  std::optional<Color> ReadColor(const nlohmann::json& value, std::string_view where);
  // Null for a JSON null; null after an error for a path that does not load.
  std::shared_ptr<Sprite> ReadSprite(const nlohmann::json& value, std::string_view where);

 private:
  bool ReadKeyValue(const nlohmann::json& value, bool oneAxis, PropertyCurve& curve, PropertyKey& key,
                    std::string_view where);

  AssetDatabase& assets_;
  std::string file_;
};

}  // namespace engine
