/*
 * Turns the scene's root transforms into a new list of their objects, in root order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* root : roots_) roots.push_back(&root->gameObject());
  return roots;
}

}  // namespace engine
