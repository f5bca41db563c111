#pragma once
// The scene transition built in code over the analytics services (ready, so "level_start" is
// sent), on the real assets: the menu tests load the real "Home" through it.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/SceneTransition.h"
#include "tests/game/services/ServicesSceneFixture.h"
#include "engine/scene/SceneManager.h"

namespace game::testing {

// The "level_name" of every "level_start" sent so far, in order.
inline std::vector<std::string> LevelStartsSent(const engine::LocalAnalytics& analytics) {
  std::vector<std::string> names;
  for (const engine::RecordedEvent& event : analytics.events()) {
    if (event.name != "level_start") continue;
    for (const engine::AnalyticsParameter& parameter : event.parameters) {
      if (parameter.name == "level_name") names.push_back(std::get<std::string>(parameter.value));
    }
  }
  return names;
}

class SceneTransitionTest : public ServicesSceneTest {
 protected:
  void SetUp() override {
    Script(R"({"analytics": {"remoteValues": {}}})");
    AddAnalytics();
    AddTransition();
  }

  // Lets the analytics start end and the first uncovering play out.
  void Settle() {
    test.StepSeconds(1.2);
    ASSERT_TRUE(firebase->isFirebaseReady);
    ASSERT_FALSE(ShapeShown());
  }

  // Made inactive, so its fields are set before it wakes, as a scene file would have them.
  void AddTransition() {
    engine::RectTransform& root = engine::RectTransform::CreateObject("SceneTransition");
    root.gameObject().SetActive(false);
    root.gameObject().AddComponent<engine::Canvas>()->sortingOrder = 5000;
    engine::RectTransform& shapeRect = engine::RectTransform::CreateObject("Shape", &root);
    shapeRect.SetSizeDelta(engine::Vector2(240.0f, 240.0f));
    shape = shapeRect.gameObject().AddComponent<engine::Image>();
    shape->raycastTarget = false;
    engine::RectTransform& coverRect = engine::RectTransform::CreateObject("FullCover", &shapeRect);
    coverRect.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    coverRect.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    coverRect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    coverImage = coverRect.gameObject().AddComponent<engine::Image>();
    transition = root.gameObject().AddComponent<SceneTransition>();
    transition->transitionImage = shape;
    root.gameObject().SetActive(true);
  }

  std::vector<std::string> LevelStarts() const { return LevelStartsSent(local.analytics); }

  std::string ActiveScene() { return test.runtime().scenes.GetActiveScene().name(); }
  float ShapeScale() const { return shape->transform().localScale().x; }
  bool ShapeShown() const { return shape->gameObject().activeSelf(); }
  bool CoverShown() const { return coverImage->gameObject().activeSelf(); }

  SceneTransition* transition = nullptr;
  engine::Image* shape = nullptr;
  engine::Image* coverImage = nullptr;
};

}  // namespace game::testing
