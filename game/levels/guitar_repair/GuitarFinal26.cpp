/*
 * Joins two conditions, cleaning done and all strings stuck, into a single win. Start subscribes
 * to the events of both sides; each handler updates its own flag and then calls
 * CheckAllRequirements, so the order in which the jobs finish does not matter. The first time both
 * flags hold, a latch closes, listeners are told and Win is scheduled by name.
 */
#include "game/levels/guitar_repair/GuitarFinal26.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/NamedSound.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kCorrectSound = "Correct";
}  // namespace

GuitarFinal26* GuitarFinal26::Instance() { return Instances().Get<GuitarFinal26>(); }

void GuitarFinal26::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsComponent, engine::InstanceLifetime::Scene, "gate"});
}

void GuitarFinal26::Start() { SubscribeToEvents(); }

void GuitarFinal26::SubscribeToEvents() {
  const Ref<Object> owner(this);
  if (Guitar26* guitar = guitar26.Get()) guitar->onAllCleaningCompleted.AddListener(owner, [this] { OnCleaningCompleted(); });
  for (const Ref<StringNew26>& entry : strings) {
    if (StringNew26* string = entry.Get()) string->onStickToTarget.AddListener(owner, [this] { OnStringCompleted(); });
  }
  // Runs after the listeners are attached, to catch up with a state that was reached before them.
  CheckInitialCompletionState();
}

void GuitarFinal26::CheckInitialCompletionState() {
  // No string event ever comes for an empty list, so it counts as done here.
  if (strings.empty()) _areAllStringsStuck = true;
  // Cleaning that finished before Start has already sent its event, so it is replayed here. This
  // must follow the empty-list line, because OnCleaningCompleted checks both flags at once.
  if (const Guitar26* guitar = guitar26.Get(); guitar && guitar->IsAllCleaningCompleted()) OnCleaningCompleted();
}

void GuitarFinal26::OnCleaningCompleted() {
  _isCleaningComplete = true;
  CheckAllRequirements();
  PlayNamedSound(kCorrectSound);
}

void GuitarFinal26::OnStringCompleted() {
  if (strings.empty()) {
    _areAllStringsStuck = true;
    return;
  }
  // Recounts the whole list instead of adding one per event, so a repeated event from the same
  // string cannot count twice. With 6 strings and 5 stuck the flag stays false. The list should
  // hold no empty entries, since they add to the size but never to the count.
  size_t stuck = 0;
  for (const Ref<StringNew26>& entry : strings) {
    if (const StringNew26* string = entry.Get(); string && string->IsStuck()) ++stuck;
  }
  _areAllStringsStuck = stuck > 0 && stuck == strings.size();
  CheckAllRequirements();
  PlayNamedSound(kCorrectSound);
}

void GuitarFinal26::CheckAllRequirements() {
  _areAllRequirementsMet = _isCleaningComplete && _areAllStringsStuck;
  if (!_areAllRequirementsMet || _hasNotifiedCompletion) return;
  // Set before the listeners run, so one that calls CheckAllRequirements again returns early and
  // cannot schedule a second Win.
  _hasNotifiedCompletion = true;
  onAllRequirementsMet.Invoke();
  LogInfo("All requirements met! Guitar can now be moved.");
  Invoke("Win", kWinDelay);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
}

void GuitarFinal26::Win() {
  EndLevelAsWon("GuitarFinal26");
}

namespace {
// Invoke finds Win by the name given here, so the two strings must stay the same.
[[maybe_unused]] const auto registration = RegisterType<GuitarFinal26>("GuitarFinal26")
                                               .Base<Behaviour>()
                                               .Field("guitar26", &GuitarFinal26::guitar26)
                                               .Field("strings", &GuitarFinal26::strings)
                                               .Field("onAllRequirementsMet", &GuitarFinal26::onAllRequirementsMet)
                                               .Method("OnStringCompleted", &GuitarFinal26::OnStringCompleted)
                                               .Method("CheckAllRequirements", &GuitarFinal26::CheckAllRequirements)
                                               .Method("Win", &GuitarFinal26::Win);
}  // namespace

}  // namespace game
