#pragma once
// MakeupBoxListItem: the makeup items of the open box: every MakeupBoxItem among the descendants
// of its object that is active at its creation, in hierarchy order. At its first frame it hides
// them and has MakeupBox hear each one's stick; ShowAllItems pops them in, in list order, with
// "Show Items". AllItemsStuck is true when every item is on its place (and for no items).
//
// One list per scene: a second one removes its whole object at creation.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/makeup_box/MakeupBoxItem.h"

namespace game {

class MakeupBoxListItem : public engine::Behaviour {
 public:
  static constexpr const char* kShowSound = "Show Items";

  // The registered list, or null.
  static MakeupBoxListItem* Instance();

  std::vector<engine::Ref<MakeupBoxItem>> items;  // taken at creation

  void Awake() override;
  void Start() override;
  void ShowAllItems();
  bool AllItemsStuck() const;
};

}  // namespace game
