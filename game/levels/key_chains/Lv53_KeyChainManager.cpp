/*
 * Keeps a record of what lies on each slot and decides the win from that record alone.
 * ResetTypeKey refreshes it through ReadSlot; Update turns it into plain rows with Contents and
 * tests them. Because Update does not look at the chains themselves, lifting a chain changes
 * nothing in the test until the next re-read.
 */
#include "game/levels/key_chains/Lv53_KeyChainManager.h"

#include <limits>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/key_chains/Lv53_KeyChain.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

Lv53_KeyChainManager* Lv53_KeyChainManager::Instance() { return Instances().Get<Lv53_KeyChainManager>(); }

void Lv53_KeyChainManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (row1.empty() || row2.empty()) LogWarning(name() + ": a row of slots is empty, so the level cannot be won");
}

void Lv53_KeyChainManager::ReadSlot(KeyType& slot) const {
  const Vector3 at = slot.transform().position();
  const Vector2 centre(at.x, at.y);
  const std::vector<Collider2D*> hits = Physics2D::OverlapCircleAll(centre, kSlotProbeRadius, layerInteract);
  // The slot is emptied only when no collider on layerInteract overlaps the probe circle.
  if (hits.empty()) {
    slot.type = KeyChainType::Defautl;
    slot.size = 0.0f;
    return;
  }
  // Of the chains in reach, the one nearest the slot's centre lies on it.
  const Lv53_KeyChain* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (Collider2D* candidate : hits) {
    const Lv53_KeyChain* chain = candidate->GetComponent<Lv53_KeyChain>();
    if (!chain) continue;
    const Vector3 position = chain->transform().position();
    // Measured in x and y only, so a chain's depth has no say in which one is nearest.
    const float distance = Vector2::Distance(centre, Vector2(position.x, position.y));
    if (distance < nearestDistance) {
      nearest = chain;
      nearestDistance = distance;
    }
  }
  if (!nearest) return;  // something else lies there: the slot keeps what it had
  slot.type = nearest->types;
  slot.size = nearest->size;
}

void Lv53_KeyChainManager::ResetTypeKey() {
  // Both rows are read again because one move can empty a slot in one row and fill a slot in the
  // other.
  for (const auto* row : {&row1, &row2}) {
    for (const Ref<KeyType>& slot : *row) {
      if (slot) ReadSlot(*slot);
    }
  }
}

std::vector<SlotContent> Lv53_KeyChainManager::Contents(const std::vector<Ref<KeyType>>& row) {
  std::vector<SlotContent> contents;
  // An unset slot still takes a place in the row, as Defautl. It therefore counts towards the
  // row's length and makes the row fail, being neither cat nor dog.
  for (const Ref<KeyType>& slot : row) contents.push_back(slot ? SlotContent{slot->type, slot->size} : SlotContent{});
  return contents;
}

void Lv53_KeyChainManager::Update() {
  // For example, five cats sized 1, 2, 3, 4, 5 and three dogs in any order pass. isWin is tested
  // first, so the rows are no longer copied once the level is solved.
  if (isWin || !IsValidRow(Contents(row1)) || !IsValidRow(Contents(row2))) return;
  Invoke("Win", kWinDelaySeconds);
  // Set at once, not in Win, or every frame of the delay would queue another Win.
  isWin = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->isPause = true;
    keeper->timeStop = true;
  }
}

void Lv53_KeyChainManager::Win() {
  LogInfo("?? B?n ?� s?p x?p ?�ng!");
  EndLevelAsWon(name());
}

namespace {
// Win is listed here by name because Update starts it by name through Invoke; the two strings have
// to match.
[[maybe_unused]] const auto registration = RegisterType<Lv53_KeyChainManager>("Lv53_KeyChainManager")
                                               .Base<Behaviour>()
                                               .Field("row1", &Lv53_KeyChainManager::row1)
                                               .Field("row2", &Lv53_KeyChainManager::row2)
                                               .Field("layerInteract", &Lv53_KeyChainManager::layerInteract)
                                               .Field("sortOther", &Lv53_KeyChainManager::sortOther)
                                               .Method("Win", &Lv53_KeyChainManager::Win);
}  // namespace

}  // namespace game
