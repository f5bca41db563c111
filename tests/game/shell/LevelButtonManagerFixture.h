#pragma once
// The real menu "Home" over the shell tests' assets (the real loading scene with its long-lived
// objects, test levels "Lv1" and "Lv2", services ready at once): the shell's test "Home" is
// replaced by the game's, so the grid, its tiles and the scroll view are the shipped ones.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "game/shell/LevelButton.h"
#include "game/shell/LevelButtonManager.h"
#include "game/shell/LevelDatabase.h"
#include "tests/game/shell/SceneTransitionFixture.h"
#include "tests/game/shell/ShellSceneFixture.h"
#include "engine/scene/SceneManager.h"

namespace game::testing {

class HomeMenuTest : public ::testing::Test, public ShellRun {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path home = fs::path(assets.directory()) / "scenes" / "Home.json";
    fs::remove(home);
    fs::create_symlink(fs::path(TINYTASKS_SOURCE_DIR) / "assets" / "scenes" / "Home.json", home);
  }

  // The loading scene's long-lived objects, then "Home" showing `catalogue` (null: the one the
  // scene names). Returns with the grid built and the loading screen's own uncovering over.
  void OpenHome(std::shared_ptr<LevelDatabase> catalogue = nullptr) {
    LoadLoadingScene();
    test.StepSeconds(0.6);
    Load("Home");
    grid = engine::FindObjectOfType<LevelButtonManager>();
    ASSERT_NE(grid, nullptr);
    if (catalogue) grid->levelDatabase = std::move(catalogue);
    test.Step();
  }

  static std::shared_ptr<LevelDatabase> Catalogue(const std::vector<std::string>& levelNames) {
    auto catalogue = std::make_shared<LevelDatabase>();
    for (const std::string& name : levelNames) catalogue->levels.push_back(LevelData{name, nullptr, false, nullptr});
    return catalogue;
  }
  // "Lv1" .. "Lv<count>".
  static std::shared_ptr<LevelDatabase> NumberedCatalogue(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("Lv" + std::to_string(i));
    return Catalogue(names);
  }

  LevelButton& Tile(size_t index) {
    EXPECT_LT(index, grid->spawnedObjects.size());
    return *grid->spawnedObjects.at(index)->GetComponent<LevelButton>();
  }
  // Taps the middle of `component`'s rectangle (an overlay canvas: world points are screen points).
  void Tap(const engine::Component& component) {
    const engine::Vector3 centre = component.transform().position();
    test.input().Tap(engine::Vector2(centre.x, centre.y));
  }
  std::vector<std::string> LevelStarts() {
    return LevelStartsSent(test.runtime().FindModule<engine::SdkModule>()->local().analytics);
  }
  std::string ActiveScene() { return test.runtime().scenes.GetActiveScene().name(); }
  engine::Text* StarTotalLabel() {
    engine::GameObject* label = engine::Find("Txt_Stars");
    return label ? label->GetComponent<engine::Text>() : nullptr;
  }

  LevelButtonManager* grid = nullptr;
};

}  // namespace game::testing
