#pragma once
// Shared pieces of the tests of the interface mechanics: an overlay canvas whose units are
// screen pixels (origin bottom-left), items on it built from rectangles, a named-sound player
// with silent clips, and the pointer driven through the real input path, one frame a step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QRVSoundManagement.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

class MechanicsTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // A rectangle under `parent` anchored at its bottom-left corner; `area` is in the parent's
  // rectangle from that corner (screen pixels under the canvas).
  engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, const engine::Rect& area);
  engine::Image& MakeImage(const std::string& name, engine::Transform& parent, const engine::Rect& area);
  // An image with a component T on it, on the canvas unless a parent is given.
  template <class T>
  T& MakeItem(const std::string& name, const engine::Rect& area, engine::Transform* parent = nullptr) {
    return *MakeImage(name, parent ? *parent : canvas->transform(), area).gameObject().AddComponent<T>();
  }
  // A long-lived named-sound player whose entries (silent clips named like the entries) are
  // `names`; `looping` ones loop.
  QRVSoundManagement& AddSoundPlayer(const std::vector<std::string>& names, const std::vector<std::string>& looping = {});

  // The runtime's gestures, at screen points.
  void Press(engine::Vector2 at) { test.Press(at); }
  void MoveTo(engine::Vector2 at) { test.MoveTo(at); }
  void Release(engine::Vector2 at) { test.Release(at); }
  // Press at `from`, `steps` even moves to `to` (one frame each); the finger stays down.
  void DragTo(engine::Vector2 from, engine::Vector2 to, int steps = 5) {
    test.Press(from);
    test.Glide(to, steps);
  }

  static engine::Vector2 Centre(const engine::RectTransform& rect);

  engine::testing::TestRuntime test;
  engine::Canvas* canvas = nullptr;
};

}  // namespace game::testing
