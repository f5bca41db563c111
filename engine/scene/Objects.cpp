/*
 * Copies, destroys and looks up objects of the current world. Copying builds a detached tree,
 * redirects references inside it to the copies, sets the pose and only then places it, so hooks
 * first run on a finished copy. Destroy marks now and leaves removal to the world, while
 * DestroyImmediate removes before it returns. Searches share one walk over the active scene and
 * then the persistent one, parents before children, and a visitor ends it by returning false.
 */
#include "engine/scene/Objects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

void CopyFields(const TypeInfo& type, Component& destination, const Component& source) {
  for (const FieldInfo* field : type.AllFields()) field->copy(&destination, &source);
}

// Builds a detached copy of the tree; hooks run only once the copy is placed in a scene.
GameObject* CopyTree(const GameObject& source, CloneMap& map, std::vector<Component*>& copied) {
  const TypeInfo* transformType = source.transform().typeInfo();
  GameObject* copy = GameObject::CreateDetached(source.name(), *transformType);
  copy->SetTag(source.tag());
  copy->SetLayer(source.layer());
  // Runs no hooks, as the copy has no scene yet and stays inactive in the hierarchy.
  copy->SetActive(source.activeSelf());
  // The object, its transform and each copied component are recorded, so that a reference to any
  // of them can be redirected later.
  map.copies[&source] = copy;
  map.copies[&source.transform()] = &copy->transform();
  CopyFields(*transformType, copy->transform(), source.transform());
  copied.push_back(&copy->transform());

  for (const Component* component : source.components()) {
    // CreateDetached already made the transform, and its fields are copied above.
    if (component == &source.transform()) continue;
    const TypeInfo* type = component->typeInfo();
    if (!type || !type->createComponent) {
      LogError("Instantiate: a component of '" + source.name() +
               "' has no registered type and is not copied");
      continue;
    }
    // This registers a behaviour without waking it, so its fields are filled in before Awake.
    Component* componentCopy = copy->AddComponent(*type);
    CopyFields(*type, *componentCopy, *component);
    map.copies[component] = componentCopy;
    copied.push_back(componentCopy);
  }
  for (const Transform* child : source.transform().children()) {
    GameObject* childCopy = CopyTree(child->gameObject(), map, copied);
    childCopy->transform().SetParent(&copy->transform(), false);
  }
  return copy;
}

}  // namespace

GameObject* InstantiateDetached(const GameObject& original) {
  CloneMap map;
  std::vector<Component*> copied;
  GameObject* copy = CopyTree(original, map, copied);
  // Waits for the complete map: a parent's component may refer to a child, which is copied after
  // it.
  for (Component* component : copied) RemapRecord(*component->typeInfo(), component, map);
  copy->SetName(original.name() + "(Clone)");
  return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  GameObject* copy = InstantiateDetached(original);
  Transform& transform = copy->transform();
  // Example: an original at world x = 5, local x = 3 under a parent at x = 2, with no rotation or
  // scale. Without a new parent, or with `worldPositionStays`, the copy is set to 5 while still
  // detached, and that is its world position. Otherwise it keeps local 3 under the new parent.
  if (!parent || worldPositionStays) {
    transform.SetLocalPosition(original.transform().position());
    transform.SetLocalRotation(original.transform().rotation());
  }
  if (parent) {
    transform.SetParent(parent, worldPositionStays);
  } else {
    copy->PlaceInScene(World::Current().scenes.GetActiveScene());
  }
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  GameObject* copy = InstantiateDetached(original);
  Transform& transform = copy->transform();
  // The given pose is in world space: the copy has no parent yet, so local equals world, and
  // SetParent with true preserves it.
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
  if (parent) {
    transform.SetParent(parent, true);
  } else {
    copy->PlaceInScene(World::Current().scenes.GetActiveScene());
  }
  return copy;
}

void Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  World& world = World::Current();
  // With a positive delay nothing is marked, so the object goes on getting hooks and being found
  // until its time comes.
  if (delaySeconds <= 0.0f) {
    // From now on the object gets no more hooks and lookups skip it.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
      world.lifecycle.MarkTreeDestroyPending(*gameObject);
    } else {
      world.objects.MarkDestroyPending(*object);
    }
  }
  world.DestroyLater(*object, delaySeconds);
}

// Hooks and deletion are finished on return, so the caller must not use the pointer, or any into
// the destroyed tree, afterwards. A Transform is refused by DestroyComponent.
void DestroyImmediate(Object* object) {
  if (!object) return;
  World& world = World::Current();
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    world.lifecycle.DestroyTree(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    world.lifecycle.DestroyComponent(*component);
  }
}

void DontDestroyOnLoad(GameObject& object) { World::Current().scenes.MoveToPersistent(object); }

namespace {
bool VisitTree(GameObject& object, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  // True here means "carry on with the siblings"; the inactive branch is skipped, not the rest of
  // the walk.
  if (!includeInactive && !object.activeInHierarchy()) return true;
  if (!visit(object)) return false;
  for (Transform* child : object.transform().children()) {
    if (!VisitTree(child->gameObject(), includeInactive, visit)) return false;
  }
  return true;
}
}  // namespace

void ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  SceneManager& scenes = World::Current().scenes;
  for (Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()}) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (!VisitTree(*root, includeInactive, visit)) return;
    }
  }
}

namespace {
// Where an object stands in the visiting order: its scene's rank, then the sibling index of each
// transform from its root down to it. Compared element by element, a parent's position is a
// prefix of its children's and so comes first.
std::vector<int> HierarchyPosition(const GameObject& object) {
  std::vector<int> position;
  // Collected from the object upwards and reversed at the end. For sibling index 0 under a root
  // with index 2 in the active scene, 0, 2 and rank 0 become {0, 2, 0}, which sorts after the
  // parent's {0, 2}.
  for (const Transform* at = &object.transform(); at; at = at->parent()) position.push_back(at->GetSiblingIndex());
  SceneManager& scenes = World::Current().scenes;
  const Scene* scene = object.scene();
  // Rank 2 covers other scenes and detached objects, putting them last.
  const int sceneRank = scene == &scenes.GetActiveScene() ? 0 : scene == &scenes.persistentScene() ? 1 : 2;
  position.push_back(sceneRank);
  std::reverse(position.begin(), position.end());
  return position;
}
}  // namespace

bool ComesBeforeInHierarchy(const GameObject& a, const GameObject& b) {
  return HierarchyPosition(a) < HierarchyPosition(b);
}

GameObject* Find(std::string_view nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  GameObject* found = nullptr;
  if (slash != std::string_view::npos) {
    // Only the first slash splits: "Canvas/Menu/Play" looks for a root "Canvas" and passes
    // "Menu/Play" to its transform.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    ForEachSceneObject(false, [&](GameObject& object) {
      if (object.transform().parent() || object.name() != rootName) return true;
      Transform* match = object.transform().Find(nameOrPath.substr(slash + 1));
      if (match && match->gameObject().activeInHierarchy()) found = &match->gameObject();
      // If this root has no active match, the walk continues, so another root of the same name
      // gets its turn.
      return found == nullptr;
    });
    return found;
  }
  // A plain name matches at any depth; the first active object in visiting order wins.
  ForEachSceneObject(false, [&](GameObject& object) {
    if (object.name() == nameOrPath) found = &object;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  ForEachSceneObject(false, [&](GameObject& object) {
    if (object.CompareTag(tag)) found.push_back(&object);
    return true;
  });
  return found;
}

}  // namespace engine
