/*
 * Opens an interface level by way of the loading scene and plays it with gestures at screen
 * points. LoadLevel comes first: it fills keeper, which ExpectWonAndSaved reads, and leaves the
 * level one frame old with a cleared log. Gestures name objects by path; Object finds them and
 * ScreenOf projects their pivots through the current main camera.
 */
#include "tests/game/levels/InterfaceLevelFixture.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/render/Material.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/sdk/ServicesSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/mechanics/CleaningTool.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "game/shell/LevelDatabase.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {

using namespace engine;

void InterfaceLevelTest::LoadLevel(const std::string& level, const std::string& next) {
  test.runtime().FindModule<SdkModule>()->settings() = ParseServicesSettings(
      R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}})", "interface level test services");
  ASSERT_TRUE(test.LoadScene("Loading"));
  test.StepSeconds(0.5);
  keeper = GameStateChecker::Instance();
  ASSERT_NE(keeper, nullptr);
  auto catalogue = std::make_shared<LevelDatabase>();
  catalogue->levels = {LevelData{.levelName = level}, LevelData{.levelName = next}};
  keeper->levelDatabase = catalogue;
  ASSERT_TRUE(test.LoadScene(level));
  // The swap happens once, here, so a test that wants masks drawn sets drawMasks before calling
  // LoadLevel.
  if (!drawMasks) {
    for (SurfaceCleaner* surface : FindObjectsOfType<SurfaceCleaner>(true)) {
      surface->GetComponent<Image>()->material = std::make_shared<Material>();
    }
  }
  test.Step();
  EXPECT_TRUE(test.Errors().empty());
  test.ClearLog();
}

// The path must begin with a root's whole name; the rest goes to Find on that root. For
// "Canvas/Tools/Brush" the root is "Canvas" and Find gets "Tools/Brush"; the added slash keeps a
// root "Can" from matching. The walk continues until something is found, so a same-named root
// without the child does not end it.
GameObject& InterfaceLevelTest::Object(const std::string& path) {
  Transform* found = nullptr;
  ForEachSceneObject(true, [&](GameObject& object) {
    if (object.transform().parent() == nullptr && (path == object.name() || path.starts_with(object.name() + "/"))) {
      found = path == object.name() ? &object.transform() : object.transform().Find(path.substr(object.name().size() + 1));
    }
    return found == nullptr;
  });
  EXPECT_NE(found, nullptr) << path;
  return found->gameObject();
}

Vector2 InterfaceLevelTest::ScreenOf(const Transform& transform) {
  return RectTransformUtility::WorldToScreenPoint(Camera::main(), transform.position());
}

void InterfaceLevelTest::Tap(const std::string& path) {
  Press(ScreenOf(path));
  Release();
}

void InterfaceLevelTest::Carry(const std::string& item, const std::string& to) {
  Press(ScreenOf(item));
  Glide(ScreenOf(to), 12);
  Release();
}

bool InterfaceLevelTest::Scrub(const std::string& tool, const std::string& surfacePath, int maxFrames) {
  auto& cleaner = Part<CleaningTool>(tool);
  auto& surface = Part<SurfaceCleaner>(surfacePath);
  const Vector2 grab = ScreenOf(tool);
  // The finger holds the tool's pivot, but the tip does the cleaning, so every target below has
  // this offset subtracted. With the pivot at (100, 100) and the tip at (130, 160), bringing the
  // tip to (400, 300) takes the finger to (370, 240).
  const Vector2 tipOffset = ScreenOf(*cleaner.contactPoint) - grab;
  Press(grab);
  const auto corners = dynamic_cast<RectTransform&>(surface.transform()).GetWorldCorners();
  const Vector2 low = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[0]);
  const Vector2 high = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[2]);
  const Vector2 inset = (high - low) * 0.1f;
  Glide(low + inset - tipOffset);
  // Rows across the surface, bottom to top and back, a few screen pixels a frame.
  for (int frame = 0, row = 0; frame < maxFrames; ++row) {
    // Nine rows span the height less a tenth at each edge: for y from 0 to 100, row 0 is at 10,
    // row 4 at 50 and row 8 at 90. Row 9 starts again at 10.
    const float y = low.y + inset.y + (high.y - low.y - 2 * inset.y) * static_cast<float>(row % 9) / 8.0f;
    // Alternating directions let each row begin on the side where the last one ended.
    const bool rightward = row % 2 == 0;
    for (int step = 0; step <= 10 && frame < maxFrames; ++step, ++frame) {
      const float share = static_cast<float>(rightward ? step : 10 - step) / 10.0f;
      MoveTo(Vector2(low.x + inset.x + (high.x - low.x - 2 * inset.x) * share, y) - tipOffset);
      if (surface.isCleaningComplete) return true;
    }
  }
  return surface.isCleaningComplete;
}

// The limit is 1800 steps. A failed ASSERT leaves only this function, so the calling test runs on.
void InterfaceLevelTest::StepUntil(double since, double seconds) {
  // Bounded: the game clock stands still once the level is won.
  for (int frame = 0; Now() < since + seconds; ++frame) {
    ASSERT_LT(frame, 60 * 30) << "the game clock does not reach " << since + seconds;
    test.Step();
  }
}

void InterfaceLevelTest::StepUntilEnabled(const Behaviour& behaviour) {
  for (int frame = 0; !behaviour.enabled(); ++frame) {
    ASSERT_LT(frame, 60 * 10) << behaviour.name() << " never becomes usable";
    test.Step();
  }
}

void InterfaceLevelTest::ExpectWonAndSaved(const std::string& level, const std::string& next) {
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  EXPECT_EQ(test.runtime().time.timeScale, 0.0f);
  // The fallbacks passed to the store differ from the expected values, so a key that was never
  // written fails.
  EXPECT_EQ(test.runtime().prefs.GetInt(level + "_Stars", 0), 3);
  EXPECT_EQ(test.runtime().prefs.GetInt(next + "_Unlocked", 0), 1);
  EXPECT_EQ(test.runtime().prefs.GetString("JustUnlockedLevel", ""), next);
  int completions = 0;
  for (const RecordedEvent& event : test.runtime().FindModule<SdkModule>()->local().analytics.events()) {
    if (event.name == "level_complete_" + level) ++completions;
  }
  EXPECT_EQ(completions, 1);
}

}  // namespace game::testing
