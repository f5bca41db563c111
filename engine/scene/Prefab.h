#pragma once
// Prefab: the template tree of a prefab file, built once per path into the template scene,
// where no hook runs. Instantiate copies it. Scene fields refer to it as {"prefab": "prefabs/x.json"}.
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Prefab : public Asset {
 public:
  Ref<GameObject> root;
  // Scene fields refer to the template's objects, not to this asset, so its holders cannot be
  // counted: a template stays for the run.
  bool releasableWhenUnused() const override { return false; }
};

}  // namespace engine
