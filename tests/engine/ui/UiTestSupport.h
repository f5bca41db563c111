#pragma once
// Shared pieces of the UI tests: a component that journals every pointer event it receives,
// one with methods of each argument kind for button wiring, and a fixture with an overlay
// canvas whose units are screen pixels (origin bottom-left).
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Journal.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {

// Writes "<object>.<Event>" into the journal for every pointer event.
class PointerJournal : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  bool cancelDrag = false;  // clears pointerDrag in OnBeginDrag
  std::string label;        // written instead of the object name when set

  void OnPointerDown(PointerEventData&) override { Write("Down"); }
  void OnPointerUp(PointerEventData&) override { Write("Up"); }
  void OnPointerClick(PointerEventData&) override { Write("Click"); }
  void OnInitializePotentialDrag(PointerEventData&) override { Write("InitializePotentialDrag"); }
  void OnBeginDrag(PointerEventData& eventData) override {
    Write("BeginDrag");
    if (cancelDrag) eventData.pointerDrag.Reset();
  }
  void OnDrag(PointerEventData&) override { Write("Drag"); }
  void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }

 private:
  void Write(const char* event) { Journal().push_back((label.empty() ? gameObject().name() : label) + "." + event); }
};

// Methods a button can call by name, one of each argument kind.
class ListenerProbe : public Behaviour {
 public:
  void Called() { Journal().push_back("Called"); }
  void TakeInt(int value) { Journal().push_back("Int " + std::to_string(value)); }
  void TakeFloat(float value) { Journal().push_back("Float " + std::to_string(value)); }
  void TakeString(std::string value) { Journal().push_back("String " + value); }
  void TakeBool(bool value) { Journal().push_back(value ? "Bool true" : "Bool false"); }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;

  EventSystem& events() { return EventSystem::Current(); }
  // An overlay canvas covering the logical screen (1080 x 1920).
  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A RectTransform under `parent` anchored at its bottom-left corner: `area` is in the
  // parent's rectangle's coordinates from that corner (screen pixels under a root canvas).
  RectTransform& MakeRect(const std::string& name, Transform& parent, const Rect& area);
  // The same with an Image on it.
  Image& MakeImage(const std::string& name, Transform& parent, const Rect& area);

  // The runtime's gestures, at screen points.
  void Press(Vector2 at) { test.Press(at); }
  void MoveTo(Vector2 at) { test.MoveTo(at); }
  void Release(Vector2 at) { test.Release(at); }
  void Tap(Vector2 at) { test.Tap(at); }

  TestRuntime test{TestAssets()};
};

}  // namespace engine::testing
