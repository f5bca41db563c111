#pragma once
// The services of the loading scene, built in code (one object each, in a chosen order) over a
// headless Runtime whose SDK stand-ins a test scripts from JSON text.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/AdditionalConsent.h"
#include "engine/ui/Button.h"
#include "game/services/AdAssignment.h"
#include "game/services/AdModFirebaseLogRevenue.h"
#include "game/services/AdsErrorPopup.h"
#include "game/services/EventTracker.h"
#include "game/services/FirebaseInit.h"
#include "game/services/InternetChecker.h"
#include "game/services/UMP.h"
#include "tests/engine/sdk/SdkModuleTestSupport.h"

namespace game::testing {

using engine::testing::TestRuntime;

class ServicesSceneTest : public engine::testing::SdkTest {
 protected:
  template <class T>
  T* Add(const std::string& objectName) {
    return engine::GameObject::Create(objectName)->AddComponent<T>();
  }

  // The analytics pair: the checker and FirebaseInit (with EventTracker), in either order.
  void AddAnalytics(bool firebaseFirst = false) {
    if (firebaseFirst) AddFirebase();
    checker = Add<InternetChecker>("InternetChecker");
    if (!firebaseFirst) AddFirebase();
  }
  void AddFirebase() {
    firebase = Add<FirebaseInit>("Firebase");
    tracker = firebase->gameObject().AddComponent<EventTracker>();
  }
  // The ad layer: AdAssignment (with the revenue reporter) and the failure popup with its panel.
  void AddAds() {
    ads = Add<AdAssignment>("AdsManager");
    revenue = ads->gameObject().AddComponent<AdModFirebaseLogRevenue>();
    engine::GameObject* popupObject = engine::GameObject::Create("AdsErrorPopup");
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform().SetParent(&popupObject->transform());
    engine::GameObject* ok = engine::GameObject::Create("OK");
    ok->transform().SetParent(&panel->transform());
    okButton = ok->AddComponent<engine::Button>();
    popup = popupObject->AddComponent<AdsErrorPopup>();
    popup->popup = panel;
    popup->okButton = okButton;
  }
  void AddConsent() { ump = Add<UMP>("UMP"); }

  // Every event name sent so far, in order.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const engine::RecordedEvent& event : local.analytics.events()) names.push_back(event.name);
    return names;
  }

  InternetChecker* checker = nullptr;
  FirebaseInit* firebase = nullptr;
  EventTracker* tracker = nullptr;
  AdAssignment* ads = nullptr;
  AdModFirebaseLogRevenue* revenue = nullptr;
  AdsErrorPopup* popup = nullptr;
  engine::Button* okButton = nullptr;
  UMP* ump = nullptr;
};

}  // namespace game::testing
