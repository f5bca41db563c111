/*
 * Builds a timeline through a handle. Each adding method first asks Building for a node that may
 * still change, then hands the work to that SequenceNode; tweens go through Place, which moves
 * them out of the manager. Refused additions return the same handle, so a chain of calls carries
 * on.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    LogError("Sequence::Create needs a running Runtime");
    return Sequence();
  }
  return Sequence(manager->Add(std::make_unique<SequenceNode>()));
}

// Returns null silently when the handle leads to no sequence node, and with a warning when the
// sequence has started or has a parent. Callers must check for null; what is the method name shown
// in the warning.
SequenceNode* Sequence::Building(const char* what) const {
  auto* sequence = dynamic_cast<SequenceNode*>(Node());
  if (!sequence) return nullptr;
  if (sequence->started() || sequence->parent()) {
    LogWarning(std::string("Sequence.") + what + " is ignored: the sequence is running or nested "
               "already; build it completely where it is made");
    return nullptr;
  }
  return sequence;
}

Sequence& Sequence::Place(SequenceNode* sequence, const TweenHandle& tween, double atSeconds, const char* what) {
  if (!sequence) return *this;
  TweenManager* manager = TweenManager::Current();
  TweenNode* child = manager->Find(tween.id());
  if (!child) {
    LogWarning(std::string("Sequence.") + what + " was given a tween that is not active");
    return *this;
  }
  // Ownership passes from the manager to the sequence here. When the manager hands back nothing,
  // the timeline stays as it was.
  if (auto taken = manager->TakeForNesting(*child, *sequence)) sequence->Insert(atSeconds, std::move(taken));
  return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  SequenceNode* sequence = Building("Append");
  // The current length is the place of the new tween: after a tween of 0.3 seconds the next one
  // lands at 0.3.
  return Place(sequence, tween, sequence ? sequence->length() : 0.0, "Append");
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  SequenceNode* sequence = Building("Join");
  // The last insert time includes the delay of that tween: appended at 0.3 with a delay of 0.1, it
  // starts at 0.4, and so does the joined one before its own delay.
  return Place(sequence, tween, sequence ? sequence->lastInsertTime() : 0.0, "Join");
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  // This also moves the time that a later Join lines up with.
  return Place(Building("Insert"), tween, atSeconds, "Insert");
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceNode* sequence = Building("AppendInterval")) sequence->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceNode* sequence = Building("PrependInterval")) sequence->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceNode* sequence = Building("AppendCallback")) {
    // Callbacks leave the last insert time alone, so a Join after this still lines up with the
    // tween or interval before it.
    sequence->InsertCallback(sequence->length(), std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (SequenceNode* sequence = Building("InsertCallback")) sequence->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
