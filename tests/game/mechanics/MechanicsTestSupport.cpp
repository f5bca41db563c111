/*
 * Builds the canvas and the objects that the mechanics tests act on. SetUp makes the canvas and
 * runs one frame before a test adds anything to it. MakeImage builds on MakeRect, so both place an
 * item by the same rectangle rule, and Centre turns a placed item back into a screen point.
 */
#include "tests/game/mechanics/MechanicsTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransformUtility.h"

namespace game::testing {

using namespace engine;

void MechanicsTest::SetUp() {
  RectTransform& root = RectTransform::CreateObject("Canvas");
  canvas = root.gameObject().AddComponent<Canvas>();
  test.Step();
}

RectTransform& MechanicsTest::MakeRect(const std::string& name, Transform& parent, const Rect& area) {
  RectTransform& rect = RectTransform::CreateObject(name, &parent);
  // With both anchors on the parent's corner, the size delta is the plain size and the anchored
  // position is the pivot's offset from that corner. The pivot is the middle, so Rect(300, 300,
  // 100, 100) gives position (350, 350).
  rect.SetAnchorMin(Vector2::zero());
  rect.SetAnchorMax(Vector2::zero());
  rect.SetPivot(Vector2(0.5f, 0.5f));
  rect.SetSizeDelta(area.size());
  rect.SetAnchoredPosition(area.center());
  return rect;
}

Image& MechanicsTest::MakeImage(const std::string& name, Transform& parent, const Rect& area) {
  return *MakeRect(name, parent, area).gameObject().AddComponent<Image>();
}

QRVSoundManagement& MechanicsTest::AddSoundPlayer(const std::vector<std::string>& names,
                                                  const std::vector<std::string>& looping) {
  GameObject* object = GameObject::Create("Sounds");
  // Kept inactive while the list is filled, so the player is switched on only with its entries
  // complete.
  object->SetActive(false);
  auto* player = object->AddComponent<QRVSoundManagement>();
  auto addEntry = [&](const std::string& name, bool loop) {
    QRVSound sound;
    sound.name = name;
    sound.clip = AudioClip::Create(name, 1, std::vector<float>(4410, 0.0f));
    sound.loop = loop;
    player->sounds.push_back(sound);
  };
  for (const std::string& name : names) addEntry(name, false);
  for (const std::string& name : looping) addEntry(name, true);
  object->SetActive(true);
  return *player;
}

Vector2 MechanicsTest::Centre(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // Corners 0 and 2 are opposite, so their average is the middle whatever the pivot.
  const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  return RectTransformUtility::WorldToScreenPoint(nullptr, middle);
}

}  // namespace game::testing
