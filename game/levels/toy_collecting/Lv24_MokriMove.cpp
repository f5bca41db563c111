/*
 * Walks the doll after the finger and makes it carry toys to their bins. Update is the hub: it
 * handles the release, checks that the level allows walking, moves the doll one step and then
 * looks for a toy when its hands are empty or a bin when they are full. CollectGarbage and
 * ThrowTrashInBin switch isCarring and both clear isDragging, so walking on takes a new press. A
 * landed throw schedules CheckClearMokri, which brings out the final pieces once no toy is left.
 */
#include "game/levels/toy_collecting/Lv24_MokriMove.h"

#include <algorithm>

#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/toy_collecting/Lv24_GameManager.h"
#include "game/levels/toy_collecting/Lv24_TrashBin.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

namespace {
void SetSortingOrder(GameObject& object, int order) {
  if (SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) sprite->sortingOrder = order;
}
}  // namespace

void Lv24_MokriMove::Start() {
  if (Lv24_GameManager* manager = Lv24_GameManager::Instance()) mokri = manager->mokri;
  if (!mokri) LogWarning(name() + ": Lv24_MokriMove finds no walking skeleton (the manager's mokri)");
  if (!posCarring) LogWarning(name() + ": Lv24_MokriMove needs its posCarring set in the scene");
}

Vector3 Lv24_MokriMove::GetMouseWorldPosition() const {
  const Camera* camera = Camera::main();
  if (!camera) return transform().position();
  const Vector3 pointer = Input().mousePosition();
  return camera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, kPointerDepth));
}

void Lv24_MokriMove::Play(const char* animation, bool loop) {
  if (Skeleton* skeleton = mokri.Get()) skeleton->SetAnimation(0, animation, loop);
}

void Lv24_MokriMove::PlayHandsUp() {
  Skeleton* skeleton = mokri.Get();
  if (!skeleton) return;
  // The callback runs when the animation ends, maybe after the skeleton is gone, so it holds a Ref
  // and not the bare pointer.
  const Ref<Skeleton> walker(skeleton);
  if (auto entry = skeleton->SetAnimation(0, kHandsUp, false)) {
    entry->OnComplete([walker] {
      if (Skeleton* done = walker.Get()) done->SetAnimation(0, kWalk, true);
    });
  }
}

void Lv24_MokriMove::Update() {
  const InputState& input = Input();
  // The release is never missed, or the doll would walk on after a pause with no finger down.
  if (input.GetMouseButtonUp(0) && isDragging) {
    isDragging = false;
    Play(kIdle, true);
  }
  Lv24_GameManager* manager = Lv24_GameManager::Instance();
  // CheckMokri comes last, so the list is swept only when nothing else stops the walk. A toy in
  // flight or just landed still counts, so the doll can walk until the last one is destroyed.
  if (IsLevelPaused() || !manager || manager->trashBinToFalse > 0 || manager->CheckMokri()) return;
  if (!isHandGuideActive) {
    isHandGuideActive = true;
    if (GameObject* guide = handGuide.Get()) guide->SetActive(true);
  }
  if (PointerPressedOnLevel()) {
    isDragging = true;
    Play(kWalk, true);
  }
  if (!isDragging) return;

  targetPosition = GetMouseWorldPosition();
  // The step is speed times frame time: 2 units a second over 0.02 s is 0.04 units, and
  // MoveTowards does not overshoot the finger. Without a camera the target is the doll's own
  // position and it stays put.
  Vector3 position = Vector3::MoveTowards(transform().position(), targetPosition, moveSpeed * Time().deltaTime);
  // With the finger at y = 3 the doll climbs to 1 and from there can only move sideways.
  position.y = std::min(position.y, kMaxY);
  transform().SetPosition(position);
  transform().SetRotation(Quaternion::Euler(0.0f, targetPosition.x > position.x ? 180.0f : 0.0f, 0.0f));

  const Vector2 at(position.x, position.y);
  if (isCarring) {
    if (Collider2D* mouth = Physics2D::OverlapCircle(at, kReach, layerBin)) ThrowTrashInBin(*mouth);
  } else if (Collider2D* toy = Physics2D::OverlapCircle(at, kReach, layerTrash)) {
    CollectGarbage(*toy);
  }
}

void Lv24_MokriMove::CollectGarbage(Collider2D& toy) {
  PlaySfx(kPickUpSound);
  GameObject& picked = toy.gameObject();
  // Otherwise the search for toys could find this one again after the throw, while it flies or
  // lies in the bin.
  picked.SetLayer(Layers().NameToLayer("Default"));
  trashCarring = Ref<GameObject>(&picked);
  if (const Lv24_TrashItem* item = picked.GetComponent<Lv24_TrashItem>()) typeTrashCarring = item->trashType;
  SetSortingOrder(picked, kCarriedOrder);
  // Parented first with its world position kept, then moved to the hands; without posCarring the
  // toy rides along from where it lay.
  picked.transform().SetParent(&transform(), true);
  if (const Transform* hands = posCarring.Get()) picked.transform().SetPosition(hands->position());
  PlayHandsUp();
  isCarring = true;
  isDragging = false;
}

void Lv24_MokriMove::ThrowTrashInBin(Collider2D& mouth) {
  const Lv24_TrashBin* bin = mouth.GetComponentInParent<Lv24_TrashBin>();
  // Nothing has changed yet at this point, so a wrong bin leaves the toy in hand and the doll
  // walking.
  if (!bin || bin->binType != typeTrashCarring) return;
  GameObject* toy = trashCarring.Get();
  if (!toy) return;
  PlayHandsUp();
  PlaySfx(kThrowSound);
  // The hands are free as soon as the toy leaves them, so another can be picked up during the
  // flight. The landing steps therefore use thrown and not trashCarring, which may name the next
  // toy by then.
  isCarring = false;
  isDragging = false;
  Transform& flying = toy->transform();
  flying.SetParent(nullptr, true);
  // One full turn over 0.6 s, the length of the two 0.3 s legs, so spin and shrinking end as the
  // toy lands.
  Tween::Rotate(flying, Vector3(0.0f, 0.0f, 360.0f), kSpinSeconds, RotateMode::FastBeyond360).SetRelative();
  Tween::Scale(flying, kThrownScale, kSpinSeconds).SetEase(Ease::InOutQuad);

  const Vector3 onMouth = mouth.transform().position();
  // Halfway between toy and mouth, raised by 5: from (0, -2) to (4, 0) the midpoint is (2, -1) and
  // the top (2, 4).
  const Vector3 top = (flying.position() + onMouth) * 0.5f + Vector3(0.0f, kThrowHeight, 0.0f);
  const Ref<GameObject> thrown(toy);
  const Ref<Transform> landing(&mouth.transform());
  const Ref<Lv24_MokriMove> self(this);
  Sequence::Create()
      .Append(Tween::Move(flying, top, kThrowLegSeconds).SetEase(Ease::OutQuad))
      .AppendCallback([thrown] {
        if (GameObject* object = thrown.Get()) SetSortingOrder(*object, kFallingOrder);
      })
      .Append(Tween::Move(flying, onMouth, kThrowLegSeconds).SetEase(Ease::InQuad))
      .AppendCallback([thrown, landing, self] {
        GameObject* object = thrown.Get();
        Transform* into = landing.Get();
        if (!object || !into) return;
        object->transform().SetParent(into, true);
        object->transform().SetLocalScale(Vector3::one());
        if (Lv24_GameManager* manager = Lv24_GameManager::Instance()) {
          if (ParticleSystem* burst = manager->particle.Get()) {
            burst->transform().SetPosition(into->position());
            burst->Play();
          }
        }
        PlaySfx(kLandSound);
        // The toy goes after 2 s and the check runs at 2.5 s, so CheckMokri no longer counts it.
        Destroy(object, kToyGoneSeconds);
        if (Lv24_MokriMove* walker = self.Get()) walker->Invoke("CheckClearMokri", kCheckClearSeconds);
      });
}

void Lv24_MokriMove::CheckClearMokri() {
  Lv24_GameManager* manager = Lv24_GameManager::Instance();
  // Each landing leads here, but only the one that leaves the list empty gets past this line.
  if (!manager || !manager->CheckMokri()) return;
  if (GameObject* last = manager->lastGameObject.Get()) last->SetActive(true);
  moveSpeed = 0.0f;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv24_MokriMove>("Lv24_MokriMove")
                                               .Base<Behaviour>()
                                               .Field("layerTrash", &Lv24_MokriMove::layerTrash)
                                               .Field("layerBin", &Lv24_MokriMove::layerBin)
                                               .Field("moveSpeed", &Lv24_MokriMove::moveSpeed)
                                               .Field("posCarring", &Lv24_MokriMove::posCarring)
                                               .Field("handGuide", &Lv24_MokriMove::handGuide)
                                               .Method("CheckClearMokri", &Lv24_MokriMove::CheckClearMokri);
}  // namespace

}  // namespace game
