#pragma once
// Small builders for physics tests: objects with a body and a collider in one line, and a
// behaviour that writes every physics hook into the test journal as "Self.Hook(Other)".
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/Journal.h"

namespace engine::testing {

class ContactJournal : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Write("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Write("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("TriggerExit", other); }
  void OnCollisionEnter2D(Collision2D& collision) override { Write("CollisionEnter", collision.collider()); }
  void OnCollisionStay2D(Collision2D& collision) override { Write("CollisionStay", collision.collider()); }
  void OnCollisionExit2D(Collision2D& collision) override { Write("CollisionExit", collision.collider()); }

 private:
  void Write(const char* hook, Collider2D& other) {
    Journal().push_back(name() + "." + hook + "(" + other.name() + ")");
  }
};

inline GameObject* MakeObject(const std::string& name, Vector2 position) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  return object;
}

// A box collider on the object.
inline BoxCollider2D* AddBox(GameObject& object, Vector2 size, bool trigger = false) {
  auto* box = object.AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

inline Rigidbody2D* AddBody(GameObject& object, RigidbodyType2D type) {
  auto* body = object.AddComponent<Rigidbody2D>();
  body->SetBodyType(type);
  return body;
}

// Moves its object by `step` every frame (Update), as a script dragging it would.
class Mover : public Behaviour {
 public:
  Vector3 step;
  void Update() override { transform().SetPosition(transform().position() + step); }
};

// Counts the journal lines that are exactly `line`.
inline int CountOf(const std::string& line) {
  int count = 0;
  for (const std::string& entry : Journal()) count += entry == line ? 1 : 0;
  return count;
}

}  // namespace engine::testing
