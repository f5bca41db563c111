/*
 * Carries a loose piece to its slot, then lets the finger turn it there until it is upright. A
 * press only sets flags and starts a gesture; Update does the moving or turning frame by frame,
 * and the release ends it. The flags lead from isDragging over isPlaced and isRotating to isDone,
 * and the scene state shared by the pieces names the one piece the release belongs to.
 */
#include "game/levels/torn_picture/Lv12_PicturePiece.h"

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/torn_picture/Lv12_GameManagere.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
// What the pieces of one play share, kept in their scene.
struct TornPictureState {
  int nextPickUpOrder = Lv12_PicturePiece::kFirstPickUpOrder;  // the sorting order the next picked-up piece takes
  Ref<Lv12_PicturePiece> activePiece;                          // the piece that took the current press
};
}  // namespace

Lv12_PicturePiece* Lv12_PicturePiece::activePiece(Scene& scene) { return scene.State<TornPictureState>().activePiece.Get(); }

void Lv12_PicturePiece::SetActivePiece(Lv12_PicturePiece* piece) {
  gameObject().scene()->State<TornPictureState>().activePiece = Ref<Lv12_PicturePiece>(piece);
}

// DeltaAngle takes the short way round, so 358 degrees is 2 away from 0 and passes, while 357 is
// exactly 3 away and does not.
bool Lv12_PicturePiece::IsUpright(float degrees) { return Mathf::Abs(Mathf::DeltaAngle(degrees, 0.0f)) < kUprightDegrees; }

void Lv12_PicturePiece::Start() {
  transform().SetEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

void Lv12_PicturePiece::OnCustomMouseDown() {
  // Recorded for every press, also on a done piece, because the release must find the piece to
  // shrink it again.
  SetActivePiece(this);
  if (isPlaced) {
    // A done piece gets here too, but Update stops at isDone before it turns anything.
    isRotating = true;
    gesture_.Begin(Vector2(PointerWorldPosition(transform())));
  } else if (carry_.Press(transform())) {
    const int order = gameObject().scene()->State<TornPictureState>().nextPickUpOrder++;
    if (SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->sortingOrder = order;
    isDragging = true;
    PlaySfx(kPickUpSound);
  }
  Tween::Scale(transform(), kPressedScale, kScaleSeconds).SetEase(Ease::OutBack);
}

void Lv12_PicturePiece::OnCustomMouseUp() {
  if (activePiece(*gameObject().scene()) != this) return;
  SetActivePiece(nullptr);
  if (isDragging) {
    isDragging = false;
    Drop();
  } else if (!IsLevelPaused()) {
    PlaySfx(kReleaseSound);
  }
  isRotating = false;
  Tween::Scale(transform(), 1.0f, kScaleSeconds).SetEase(Ease::InBack);
}

void Lv12_PicturePiece::Drop() {
  // The carry is closed first: a cancelled one goes back to where it rested, without a look at the
  // slot.
  if (carry_.Release() == PausableDrag::Ending::Cancelled) {
    carry_.ReturnToRest(transform());
    return;
  }
  const Transform* slot = targetSlot.Get();
  // The limit itself is a miss: with snapDistance 0.5, a piece 0.49 away lands and one 0.5 away
  // stays loose.
  if (!slot || Vector2::Distance(Vector2(transform().position()), Vector2(slot->position())) >= snapDistance) {
    if (!slot) LogWarning(name() + ": Lv12_PicturePiece has no targetSlot, so it cannot land anywhere");
    PlaySfx(kReleaseSound);
    return;
  }
  HoldInPlace(rb_.Get());
  transform().SetPosition(slot->position());
  // Landing does not test for upright. Even with startAngle 0 the piece needs another press before
  // a turn can find it done.
  transform().SetEulerAngles(Vector3(0.0f, 0.0f, startAngle));
  isPlaced = true;
}

void Lv12_PicturePiece::Update() {
  if (isDone || IsLevelPaused()) return;
  if (isDragging) carry_.Follow(transform());
  if (isRotating) TurnWithTheFinger();
}

void Lv12_PicturePiece::TurnWithTheFinger() {
  // Each frame adds its own sweep to the angle: from 40 degrees, sweeps of -20 and -18 leave 2,
  // which is upright.
  const float swept = gesture_.Sweep(Vector2(transform().position()), Vector2(PointerWorldPosition(transform())));
  transform().Rotate(Vector3(0.0f, 0.0f, swept));
  if (IsUpright(transform().eulerAngles().z)) BecomeDone();
}

void Lv12_PicturePiece::BecomeDone() {
  PlaySfx(kUprightSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectLayer, kEffectScale);
  transform().SetEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
  isRotating = false;
  // Must be set before the manager is called, since CheckWinCondition reads it from this piece as
  // well.
  isDone = true;
  LogInfo("?� ch?nh ?�ng g�c tranh!");
  if (Lv12_GameManagere* manager = Lv12_GameManagere::Instance()) manager->CheckWinCondition();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv12_PicturePiece>("Lv12_PicturePiece")
                                               .Base<Behaviour>()
                                               .Field("targetSlot", &Lv12_PicturePiece::targetSlot)
                                               .Field("snapDistance", &Lv12_PicturePiece::snapDistance)
                                               .Field("startAngle", &Lv12_PicturePiece::startAngle);
}  // namespace

}  // namespace game
