#pragma once
// What the 2D and 3D contact trackers share (internal to engine/physics): turning the pairs
// touching before and after a step into enter, stay and exit reports, and handing one report to
// the behaviours of the objects that receive it.
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

template <class Pair>
struct ContactReport {
  ContactPhase phase;
  Pair pair;
};

// In key order. A pair present in both whose kind differs (sameKind false) exits and enters.
template <class Key, class Pair, class SameKind>
std::vector<ContactReport<Pair>> CompareTouching(const std::map<Key, Pair>& before, const std::map<Key, Pair>& now,
                                                 SameKind&& sameKind) {
  std::vector<ContactReport<Pair>> reports;
  auto old = before.begin();
  auto current = now.begin();
  while (old != before.end() || current != now.end()) {
    if (current == now.end() || (old != before.end() && old->first < current->first)) {
      reports.push_back({ContactPhase::Exit, old->second});
      ++old;
    } else if (old == before.end() || current->first < old->first) {
      reports.push_back({ContactPhase::Enter, current->second});
      ++current;
    } else {
      if (sameKind(old->second, current->second)) {
        reports.push_back({ContactPhase::Stay, current->second});
      } else {
        reports.push_back({ContactPhase::Exit, old->second});
        reports.push_back({ContactPhase::Enter, current->second});
      }
      ++old;
      ++current;
    }
  }
  return reports;
}

// Calls `hook` on every behaviour of `object` and, when it is another object, of `bodyObject`,
// while the object stays active and `stillValid` holds (hooks may destroy what the report is
// about). Disabled behaviours are called too: a hook may be what enables them.
void ForEachReceiver(GameObject& object, GameObject* bodyObject, const std::function<bool()>& stillValid,
                     const std::function<void(Behaviour&)>& hook);

}  // namespace engine
