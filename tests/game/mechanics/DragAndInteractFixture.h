#pragma once
// A world for the press-drag-release bases: the main camera (orthographic, or perspective for a
// 3D prop), the shell's level keeper (for the pause flag) and sound player (silent effects named
// "sfx0" .. "sfx32"), objects with a collider and a sprite so the pointer picks them, and finger
// 0 through the real input path, given in world points at the object's depth.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

// Whether `actual` lies within `tolerance` of `expected` on every axis; the message shows both.
inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-3f) {
  const auto text = [](const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
  };
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(actual[axis] - expected[axis]) > tolerance) {
      return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

class DragAndInteractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition(engine::Vector3(0, 0, -10));
    camera = cameraObject->AddComponent<engine::Camera>();
  }

  // The loading scene's keeper and sound player, made in code.
  void AddShell() {
    keeper = engine::GameObject::Create("GameStateChecker")->AddComponent<GameStateChecker>();
    engine::GameObject* audioObject = engine::GameObject::Create("AudioManager");
    engine::AudioSource* effects = audioObject->AddComponent<engine::AudioSource>();
    effects->playOnAwake = false;
    audio = audioObject->AddComponent<AudioManager>();
    audio->sfxSource = effects;
    for (int i = 0; i <= 32; ++i) {
      const std::string name = "sfx" + std::to_string(i);
      audio->sfxSounds.push_back(engine::AudioClip::Create(name, 1, std::vector<float>(480, 0.0f)));
    }
  }

  // An object at `at` with a 2 x 2 box (or a 3D box for a prop) and a sprite, and a T on it.
  template <class T>
  T& Make(const std::string& name, engine::Vector3 at, bool prop3D = false) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    if (prop3D) {
      object->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2, 2, 2);
    } else {
      object->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(2, 2));
      object->AddComponent<engine::SpriteRenderer>();
    }
    T& component = *object->AddComponent<T>();
    test.Step();  // Start records where the object begins
    return component;
  }

  // The runtime's gestures, at world points (through this main camera).
  void Press(engine::Vector3 world) { test.Press(world); }
  void MoveTo(engine::Vector3 world) { test.MoveTo(world); }
  void Release(engine::Vector3 world) { test.Release(world); }

  int Played(const std::string& clip) const {
    int count = 0;
    for (const std::string& name : test.soundsPlayed()) count += name == clip ? 1 : 0;
    return count;
  }

  engine::testing::TestRuntime test;
  engine::Camera* camera = nullptr;
  GameStateChecker* keeper = nullptr;
  AudioManager* audio = nullptr;
};

}  // namespace game::testing
