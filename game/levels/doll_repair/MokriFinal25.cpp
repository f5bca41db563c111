/*
 * Joins three completion signals into one result. Start subscribes to the jobs and then polls
 * their present state, so work finished earlier is picked up too. The handlers all end in
 * CheckAllRequirements, whichever job comes last, and that method lets the result through once and
 * schedules Win.
 */
#include "game/levels/doll_repair/MokriFinal25.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

MokriFinal25* MokriFinal25::Instance() { return Instances().Get<MokriFinal25>(); }

void MokriFinal25::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsComponent, engine::InstanceLifetime::Scene, "gate"});
}

void MokriFinal25::Start() { SubscribeToEvents(); }

void MokriFinal25::SubscribeToEvents() {
  const Ref<Object> owner(this);
  // An empty reference is skipped silently. Cleaning and sewing each need theirs set, because
  // their flags are raised only through these events or the poll below.
  if (Mokri25* cleaning = mokri25.Get()) cleaning->onAllCleaningCompleted.AddListener(owner, [this] { OnCleaningCompleted(); });
  if (SewingNeedle25* needle = sewingNeedle25.Get()) needle->onSewingCompleted.AddListener(owner, [this] { SetSewingComplete(); });
  for (const Ref<ClothesPeg25>& entry : clothesPegs) {
    if (ClothesPeg25* peg = entry.Get()) peg->onStickToTarget.AddListener(owner, [this] { CheckPegsCompletion(); });
  }
  // Polling comes after subscribing. A job seen by both routes does no harm, as the flags are only
  // ever set to true.
  CheckInitialCompletionState();
}

void MokriFinal25::CheckInitialCompletionState() {
  if (const Mokri25* cleaning = mokri25.Get(); cleaning && cleaning->IsAllCleaningCompleted()) {
    _isCleaningComplete = true;
    CheckAllRequirements();
  }
  if (const SewingNeedle25* needle = sewingNeedle25.Get(); needle && needle->IsSewingComplete()) {
    _isSewingComplete = true;
    CheckAllRequirements();
  }
  CheckPegsCompletion();
}

void MokriFinal25::OnCleaningCompleted() {
  _isCleaningComplete = true;
  CheckAllRequirements();
}

void MokriFinal25::SetSewingComplete() {
  _isSewingComplete = true;
  CheckAllRequirements();
}

// Counts afresh on each call instead of keeping a tally, so a repeated event cannot count a peg
// twice. An empty entry still adds to the list size: with three entries and one of them empty, the
// count reaches 2 of 3 and the flag stays off.
void MokriFinal25::CheckPegsCompletion() {
  size_t stuck = 0;
  for (const Ref<ClothesPeg25>& entry : clothesPegs) {
    if (const ClothesPeg25* peg = entry.Get(); peg && peg->IsStuck()) ++stuck;
  }
  if (clothesPegs.empty() || (stuck > 0 && stuck == clothesPegs.size())) _arePegsComplete = true;
  // Also for an empty list: the other two jobs may have been adopted as done just before.
  CheckAllRequirements();
}

void MokriFinal25::CheckAllRequirements() {
  _areAllRequirementsMet = _isCleaningComplete && _isSewingComplete && _arePegsComplete;
  if (!_areAllRequirementsMet || _hasNotifiedCompletion) return;
  // Latched before the event is raised, so a listener that leads back here returns at the test
  // above instead of raising the event and scheduling Win again.
  _hasNotifiedCompletion = true;
  onAllRequirementsMet.Invoke();
  LogInfo("All requirements met! Mokri can now be moved.");
  // The string has to match the method name registered at the end of the file.
  Invoke("Win", kWinDelay);
}

void MokriFinal25::Win() {
  EndLevelAsWon("MokriFinal25");
  // Without a checker the level is still reported as won; only the two flags on it are skipped.
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<MokriFinal25>("MokriFinal25")
                                               .Base<Behaviour>()
                                               .Field("mokri25", &MokriFinal25::mokri25)
                                               .Field("sewingNeedle25", &MokriFinal25::sewingNeedle25)
                                               .Field("clothesPegs", &MokriFinal25::clothesPegs)
                                               .Field("onAllRequirementsMet", &MokriFinal25::onAllRequirementsMet)
                                               .Method("CheckPegsCompletion", &MokriFinal25::CheckPegsCompletion)
                                               .Method("CheckAllRequirements", &MokriFinal25::CheckAllRequirements)
                                               .Method("Win", &MokriFinal25::Win);
}  // namespace

}  // namespace game
