#pragma once
// Building objects from scene and prefab files (format: docs/scene-format.md).
#include <string>

namespace engine {

class GameObject;
class World;
class Scene;

// Builds the objects of the scene file at `assetPath` into `scene`; their Awake and OnEnable run
// once the whole file is built. Every problem is logged with file, object path and field, and
// what can be built is built. Returns false when the file cannot be read or parsed at all.
bool LoadSceneFile(World& world, const std::string& assetPath, Scene& scene);

// Builds the prefab file's tree into the template scene (where no hook runs) and returns its
// root, or null when the file cannot be read or parsed.
GameObject* LoadPrefabTemplate(World& world, const std::string& assetPath);

}  // namespace engine
