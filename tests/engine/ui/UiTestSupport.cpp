/*
 * Builds the small scenes the UI tests act on and registers the two test components by name. A
 * test makes a canvas first and passes its transform as the parent of rectangles and images, which
 * can be parents in turn. The journal is shared, so it is emptied before each test; a fixture that
 * overrides SetUp has to call this one too.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/scene/TypeRegistry.h"

namespace engine::testing {

namespace {
// Nothing reads these constants: initialising them performs the registration, before any test
// runs.
[[maybe_unused]] const auto pointerJournalType = RegisterType<PointerJournal>("PointerJournal")
                                                     .Base<Behaviour>()
                                                     .Field("cancelDrag", &PointerJournal::cancelDrag)
                                                     .Field("label", &PointerJournal::label);
[[maybe_unused]] const auto listenerProbeType = RegisterType<ListenerProbe>("ListenerProbe")
                                                    .Base<Behaviour>()
                                                    .Method("Called", &ListenerProbe::Called)
                                                    .Method("TakeInt", &ListenerProbe::TakeInt)
                                                    .Method("TakeFloat", &ListenerProbe::TakeFloat)
                                                    .Method("TakeString", &ListenerProbe::TakeString)
                                                    .Method("TakeBool", &ListenerProbe::TakeBool);
}  // namespace

void UiTest::SetUp() { Journal().clear(); }

Canvas& UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
  RectTransform& rect = RectTransform::CreateObject(name);
  auto* canvas = rect.gameObject().AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return *canvas;
}

RectTransform& UiTest::MakeRect(const std::string& name, Transform& parent, const Rect& area) {
  RectTransform& rect = RectTransform::CreateObject(name, &parent);
  // With both anchors and the pivot at the parent's lower-left corner, sizeDelta is the full size
  // and anchoredPosition is the rectangle's own lower-left corner. Anchors set apart would add the
  // parent's size to it.
  rect.SetAnchorMin(Vector2::zero());
  rect.SetAnchorMax(Vector2::zero());
  rect.SetPivot(Vector2::zero());
  rect.SetSizeDelta(area.size());
  rect.SetAnchoredPosition(area.position());
  return rect;
}

Image& UiTest::MakeImage(const std::string& name, Transform& parent, const Rect& area) {
  return *MakeRect(name, parent, area).gameObject().AddComponent<Image>();
}

}  // namespace engine::testing
