/*
 * Tests pairs of registered 3D colliders for trigger overlap after each step and delivers the
 * changes to both sides. Serials fix the order of colliders and the keys of touching_, the pairs
 * of the last step, which the new pairs are compared with. State is always updated before hooks
 * run, since a hook may change it.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld3D& PhysicsWorld3D::Current() { return PhysicsModule::Current().world3D; }

void PhysicsWorld3D::Add(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
  // The serial survives Remove and is dropped only in Destroyed.
  if (!serials_.contains(&collider)) serials_[&collider] = nextSerial_++;
  // Kept in joining order, so a collider enabled again goes back to its place.
  const auto place = std::find_if(colliders_.begin(), colliders_.end(), [&](const Collider* other) {
    return serials_[other] > serials_[&collider];
  });
  colliders_.insert(place, &collider);
}

// Leaves touching_ alone, so the next AfterStep finds the pair missing when it compares.
void PhysicsWorld3D::Remove(Collider& collider) { std::erase(colliders_, &collider); }

void PhysicsWorld3D::Destroyed(Collider& collider) {
  Remove(collider);
  serials_.erase(&collider);
  std::vector<ContactReport<Pair>> reports;
  std::erase_if(touching_, [&](const auto& entry) {
    const Pair& pair = entry.second;
    if (pair.first.Get() != &collider && pair.second.Get() != &collider) return false;
    // Reports are collected first and delivered after the erase, because a hook could change
    // touching_ while it is being walked.
    reports.push_back({ContactPhase::Exit, pair});
    return true;
  });
  for (const auto& report : reports) Deliver(report);
}

void PhysicsWorld3D::AfterStep() {
  const PhysicsSettings2D& settings = PhysicsModule::Current().world2D.settings();
  std::map<Key, Pair> now;
  std::vector<Shape3D> shapes;
  shapes.reserve(colliders_.size());
  // Each shape is worked out once, not once per pair; shapes[i] belongs to colliders_[i].
  for (const Collider* collider : colliders_) shapes.push_back(collider->WorldShape());
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& a = *colliders_[i];
    for (size_t j = i + 1; j < colliders_.size(); ++j) {
      Collider& b = *colliders_[j];
      if (!a.isTrigger && !b.isTrigger) continue;
      if (!a.attachedRigidbody() && !b.attachedRigidbody()) continue;
      if (!settings.LayersCollide(a.gameObject().layer(), b.gameObject().layer())) continue;
      if (!ShapesOverlap(shapes[i], shapes[j])) continue;
      // colliders_ is sorted by serial, so the lower one comes first: a pair is (2, 5) in each
      // step, never (5, 2), and matches its earlier entry.
      now[{serials_[&a], serials_[&b]}] = Pair{&a, &b};
    }
  }
  const auto reports = CompareTouching(touching_, now, [](const Pair&, const Pair&) { return true; });
  // Stored before delivery, so a hook that destroys a collider removes its pairs from the new map.
  touching_ = std::move(now);
  for (const auto& report : reports) Deliver(report);
}

void PhysicsWorld3D::Deliver(const ContactReport<Pair>& report) {
  // A hook (of an earlier report, or of the first side) may have destroyed either collider.
  if (!report.pair.first || !report.pair.second) return;
  const auto send = [&](Collider& self, Collider& other) {
    Rigidbody* body = self.attachedRigidbody();
    ForEachReceiver(
        self.gameObject(), body ? &body->gameObject() : nullptr,
        [&] { return report.pair.first && report.pair.second; },
        [&](Behaviour& behaviour) {
          switch (report.phase) {
            case ContactPhase::Enter: behaviour.OnTriggerEnter(other); break;
            case ContactPhase::Stay: behaviour.OnTriggerStay(other); break;
            case ContactPhase::Exit: behaviour.OnTriggerExit(other); break;
          }
        });
  };
  send(*report.pair.first, *report.pair.second);
  // Checked again because the first side's hooks may have destroyed either collider.
  if (report.pair.first && report.pair.second) send(*report.pair.second, *report.pair.first);
}

}  // namespace engine
