/*
 * Shares one drag between this scroll view and the one around it. Both views begin the drag, since
 * its direction is not known yet; the first OnDrag ends it for one of them, and later steps go to
 * the other. `enteringDrag` marks that the choice is still open and `sendToOuter` keeps its result
 * until OnEndDrag.
 */
#include "game/framework/QRVInnerScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVInnerScrollRect>("QRVInnerScrollRect").Base<engine::ScrollRect>();

bool IsPrimary(const engine::PointerEventData& eventData) {
  return eventData.button == engine::PointerButton::Left;
}
}  // namespace

void QRVInnerScrollRect::Start() {
  ScrollRect::Start();
  engine::Transform* parent = transform().parent();
  // The search starts at the parent, so this view cannot find itself as its own outer view.
  outerScroll = parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

void QRVInnerScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollRect* outer = outerScroll.Get()) outer->OnInitializePotentialDrag(eventData);
  ScrollRect::OnInitializePotentialDrag(eventData);
}

void QRVInnerScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
  engine::ScrollRect* outer = outerScroll.Get();
  if (!outer) {
    ScrollRect::OnBeginDrag(eventData);
    return;
  }
  if (!IsPrimary(eventData)) return;
  enteringDrag = true;
  outer->OnBeginDrag(eventData);
  ScrollRect::OnBeginDrag(eventData);
}

void QRVInnerScrollRect::OnDrag(engine::PointerEventData& eventData) {
  engine::ScrollRect* outer = outerScroll.Get();
  if (!outer) {
    ScrollRect::OnDrag(eventData);
    return;
  }
  if (!IsPrimary(eventData)) return;
  if (enteringDrag) {
    // Measured from the press, not from the last event. With a horizontal outer view, a move of
    // (12, 5) goes to the outer view, and (3, -9) stays here.
    const engine::Vector2 move = eventData.position - eventData.pressPosition;
    const bool horizontalMove = std::fabs(move.x) > std::fabs(move.y);
    if (horizontalMove == outer->horizontal) {
      sendToOuter = true;
      ScrollRect::OnEndDrag(eventData);
    } else if (sendToOuter) {
      ScrollRect::OnEndDrag(eventData);
    } else {
      outer->OnEndDrag(eventData);
    }
    // The choice is made once per drag: a pointer that turns later does not change views.
    enteringDrag = false;
  }
  if (sendToOuter) {
    outer->OnDrag(eventData);
  } else {
    ScrollRect::OnDrag(eventData);
  }
}

void QRVInnerScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
  engine::ScrollRect* outer = outerScroll.Get();
  if (!outer) {
    ScrollRect::OnEndDrag(eventData);
    return;
  }
  if (!IsPrimary(eventData)) return;
  if (sendToOuter) {
    outer->OnEndDrag(eventData);
    // Cleared so that the next drag does not start out as the outer view's.
    sendToOuter = false;
  }
  ScrollRect::OnEndDrag(eventData);
}

}  // namespace game
