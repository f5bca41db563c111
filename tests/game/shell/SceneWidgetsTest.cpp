// The scene-aware widgets on the long-lived display of the real loading scene, as they follow
// the scenes a player goes through: a picture per scene (SceneBasedImageSwitcher), a badge
// hidden in the first two levels (SceneImageToggle) and one hidden until level 1 is won
// (HideUIOnLv1).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "game/shell/HideUIOnLv1.h"
#include "game/shell/LevelProgress.h"
#include "game/shell/SceneBasedImageSwitcher.h"
#include "game/shell/SceneImageToggle.h"
#include "tests/game/shell/ShellSceneFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Sprite;

// The widgets under test are attached to the keeper's object, which lives on through scene loads.
// One widget can therefore be followed through several scenes, and what it did in one scene
// carries over into the next.
class SceneWidgetsTest : public ShellSceneTest {
 protected:
  void SetUp() override {
    // The loading scene comes first because UseCatalogue writes to the keeper found in it.
    LoadLoadingScene();
    UseCatalogue({"Lv1", "Lv2", "Lv7"});
    levelOnePicture = Picture("sprites/shell/star_filled.svg");
    homePicture = Picture("sprites/shell/star_empty.svg");
    laterPicture = Picture("sprites/shell/sticker.svg");
  }

  // The keeper's catalogue replaced by one of these scene names, in play order.
  void UseCatalogue(const std::vector<std::string>& levels) {
    // A new catalogue object is swapped in and the old one is left unchanged. Only the names are
    // filled in; the other fields stay null or false, so a test that needs them has to set them
    // itself.
    auto catalogue = std::make_shared<LevelDatabase>();
    for (const std::string& name : levels) catalogue->levels.push_back(LevelData{name, nullptr, false, nullptr});
    keeper().levelDatabase = catalogue;
  }
  std::shared_ptr<Sprite> Picture(const char* path) {
    auto sprite = test.runtime().assets.Load<Sprite>(path);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // On a failed load the test goes on with a null picture, which a SceneRow would read as "image
    // disabled".
    EXPECT_TRUE(sprite) << path;
    return sprite;
  }
  // A widget with its Image on an object of the display, set up as scene data would set it
  // (fields first, then created), then run to its first frame.
  template <class Widget, class Configure>
  Widget& AddToDisplay(const char* name, Configure configure, bool withImage = true) {
    // The order matters. The object is inactive while it is built, so the widget wakes only after
    // configure has filled its fields, and the Image is added before the widget so that it is
    // there to be found. The frame at the end lets the widget start before the caller checks it.
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetParent(&keeper().transform());
    if (withImage) object->AddComponent<Image>();
    auto* widget = object->AddComponent<Widget>();
    configure(*widget);
    object->SetActive(true);
    test.Step();
    return *widget;
  }
  template <class Widget>
  Widget& AddToDisplay(const char* name) {
    // For widgets that need no fields set; the empty configure leaves their defaults.
    return AddToDisplay<Widget>(name, [](Widget&) {});
  }
  SceneBasedImageSwitcher& AddSwitcher() {
    return AddToDisplay<SceneBasedImageSwitcher>("LevelPicture", [this](SceneBasedImageSwitcher& switcher) {
      switcher.sceneImagePairs = {{"Lv1", levelOnePicture},
                                  {"Home", homePicture},
                                  {"Home", laterPicture},  // a second pair for one scene is ignored
                                  {"Lv7", laterPicture}};
    });
  }
  void Visit(const std::string& scene) {
    // The frame after the load gives the widgets their chance to react, so the checks that follow
    // a Visit read the settled state.
    Load(scene);
    test.Step();
  }
  // The widget must have an Image beside it, as the pointer is followed unchecked. Not for widgets
  // added with withImage false.
  static Image& ImageOf(const engine::Component& widget) { return *widget.GetComponent<Image>(); }

  std::shared_ptr<Sprite> levelOnePicture, homePicture, laterPicture;
};

struct SceneRow {
  const char* scene;
  const char* kind;
  std::shared_ptr<Sprite> picture;  // what the switcher shows; null: its image is disabled
  bool badgeShown;                  // SceneImageToggle's image
};

TEST_F(SceneWidgetsTest, TheWidgetsFollowEverySceneTheDisplayGoesThrough) {
  auto& switcher = AddSwitcher();
  auto& badge = AddToDisplay<SceneImageToggle>("VideoBadge");
  // The rows are one journey, not separate cases: each starts from the state the row before left.
  // The badge is hidden at catalogue positions 0 and 1 (Lv1, Lv2) and shown from position 2 (Lv7)
  // on, as well as in scenes the catalogue doesn't list.
  const std::vector<SceneRow> rows = {
      {"Lv1", "catalogue level 1", levelOnePicture, false},
      {"Lv2", "catalogue level 2", nullptr, false},
      {"Lv7", "a later catalogue level", laterPicture, true},
      {"Home", "the menu: the first of its two pairs", homePicture, true},
      {"Duplicates", "a scene outside the catalogue", nullptr, true},
      {"Lv2", "level 2 again, after a picture", nullptr, false},
      {"Lv1", "level 1 again", levelOnePicture, false},
  };
  for (const SceneRow& row : rows) {
    SCOPED_TRACE(std::string(row.scene) + ": " + row.kind);
    // Cleared for each row, since Lv1 and Lv2 come up twice and the line logged on the first visit
    // would satisfy the check on the second.
    test.ClearLog();
    Visit(row.scene);
    EXPECT_TRUE(test.Logged(std::string("scene name: ") + row.scene));
    EXPECT_EQ(ImageOf(switcher).enabled(), row.picture != nullptr);
    // Without an expected picture only the disabled image counts; whatever sprite it still holds
    // is not checked.
    if (row.picture) {
      EXPECT_EQ(ImageOf(switcher).sprite, row.picture);
    }
    EXPECT_EQ(ImageOf(badge).enabled(), row.badgeShown);
  }
}

TEST_F(SceneWidgetsTest, TheSwitcherTakesTheSceneItIsEnabledInAndStopsFollowingWhenDisabled) {
  Visit("Home");
  // Added after the visit to "Home", with no scene load since, so the picture can only come from
  // the check made on enabling.
  auto& switcher = AddSwitcher();
  EXPECT_TRUE(ImageOf(switcher).enabled());
  EXPECT_EQ(ImageOf(switcher).sprite, homePicture) << "the first pair of a scene wins";
  switcher.SetEnabled(false);
  // Lv2 has no pair, so a switcher still following scenes would have disabled the image here.
  Visit("Lv2");
  EXPECT_TRUE(ImageOf(switcher).enabled()) << "a disabled switcher leaves its image alone";
  switcher.SetEnabled(true);
  EXPECT_FALSE(ImageOf(switcher).enabled()) << "enabling it checks the scene again";
}

TEST_F(SceneWidgetsTest, TheBadgeFollowsScenesEvenWhileItsObjectIsInactive) {
  auto& badge = AddToDisplay<SceneImageToggle>("VideoBadge");
  // Unlike disabling the widget, deactivating its object doesn't stop it: the Image's own enabled
  // flag goes on changing, so it is right whenever the object is shown again. Lv1 and then Home
  // make the flag change both ways.
  badge.gameObject().SetActive(false);
  Visit("Lv1");
  EXPECT_FALSE(ImageOf(badge).enabled());
  Visit("Home");
  EXPECT_TRUE(ImageOf(badge).enabled());
}

TEST_F(SceneWidgetsTest, ACatalogueOfOneLevelHidesTheBadgeOnlyInThatLevel) {
  UseCatalogue({"Lv1"});
  auto& badge = AddToDisplay<SceneImageToggle>("VideoBadge");
  Visit("Lv1");
  EXPECT_FALSE(ImageOf(badge).enabled());
  // Second by name but not in this catalogue, so it counts as any other scene. With the empty
  // catalogue below not even Lv1 hides the badge, and no error is logged.
  Visit("Lv2");
  EXPECT_TRUE(ImageOf(badge).enabled());
  UseCatalogue({});
  Visit("Lv1");
  EXPECT_TRUE(ImageOf(badge).enabled());
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(SceneWidgetsTest, HideUIOnLv1ShowsItsImageFromTheFirstSceneLoadAfterLevelOneIsWon) {
  auto& widget = AddToDisplay<HideUIOnLv1>("AfterLevelOne");
  EXPECT_FALSE(ImageOf(widget).enabled()) << "a new player";
  for (const char* scene : {"Home", "Lv2", "Duplicates"}) {
    Visit(scene);
    EXPECT_FALSE(ImageOf(widget).enabled()) << scene;
  }
  UseCatalogue({"Lv1", "Lv2"});
  PlayLv1ToItsWin();
  // An ASSERT, because the rest means nothing unless the win really stored 1 under the key the
  // widget reads.
  ASSERT_EQ(prefs().GetInt(LevelProgress::UnlockedKey("Lv1")), 1);
  EXPECT_FALSE(ImageOf(widget).enabled()) << "nothing changes before the next scene load";
  // Lv1 is among them: going back to the first level after winning it doesn't hide the image
  // again.
  for (const char* scene : {"Home", "Lv2", "Lv1"}) {
    Visit(scene);
    EXPECT_TRUE(ImageOf(widget).enabled()) << scene;
  }
}

TEST_F(SceneWidgetsTest, HideUIOnLv1ReadsTheFirstLevelOfTheCatalogueAndOnlyTheValueOne) {
  auto& widget = AddToDisplay<HideUIOnLv1>("AfterLevelOne");
  UseCatalogue({"Lv7", "Lv1"});
  prefs().SetInt(LevelProgress::UnlockedKey("Lv1"), 1);
  Visit("Home");
  EXPECT_FALSE(ImageOf(widget).enabled()) << "Lv1 is not the first level of this catalogue";
  // Now the right key but the wrong value: 2 doesn't count as won, only exactly 1 does.
  prefs().SetInt(LevelProgress::UnlockedKey("Lv7"), 2);
  Visit("Home");
  EXPECT_FALSE(ImageOf(widget).enabled());
  prefs().SetInt(LevelProgress::UnlockedKey("Lv7"), 1);
  Visit("Home");
  EXPECT_TRUE(ImageOf(widget).enabled());
  widget.SetEnabled(false);
  // With 0 stored, a widget still following would hide its image at the next load, so an image
  // that stays shown proves it has stopped.
  prefs().SetInt(LevelProgress::UnlockedKey("Lv7"), 0);
  Visit("Home");
  EXPECT_TRUE(ImageOf(widget).enabled()) << "a disabled widget does not follow scene loads";
}

TEST_F(SceneWidgetsTest, WidgetsWithoutWhatTheyNeedSayWhatIsMissing) {
  test.ClearLog();
  AddToDisplay<SceneBasedImageSwitcher>("NoImage", [](SceneBasedImageSwitcher&) {}, false);
  EXPECT_TRUE(test.Logged("Kh�ng t�m th?y component Image!"));
  auto& widget = AddToDisplay<HideUIOnLv1>("AfterLevelOne");
  UseCatalogue({});
  Visit("Home");
  EXPECT_TRUE(test.Logged("the level catalogue lists no level"));
  EXPECT_FALSE(ImageOf(widget).enabled());
  // No catalogue at all is reported differently from an empty one. The message names the object,
  // so the name given to AddToDisplay above has to match it.
  keeper().levelDatabase.reset();
  Visit("Lv2");
  EXPECT_TRUE(test.Logged("HideUIOnLv1 on 'AfterLevelOne': the GameStateChecker holds no levelDatabase"));
}

}  // namespace
}  // namespace game::testing
