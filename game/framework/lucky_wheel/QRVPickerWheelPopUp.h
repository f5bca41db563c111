#pragma once
// QRVUIManagerV2::QRVPickerWheelPopUp: the lucky-wheel view. It shows the wheel, the free-spin
// button (its caption "Spin", or the cool-down left as "h:m:s") and a second spin button shown
// only during the cool-down; Spin turns the wheel with falling speed and pays the item that
// stops under the pointer at the top. It expects a QRVLuckyWheelManager (bound on its first
// frame, unbound when destroyed; a popup back in the pool stays bound).
//
// The N items are drawn at -(i + 0.5) * sector degrees, sector = 360 / N in whole degrees
// (51 for N = 7); the wheel's turned angle a (cut to whole degrees) wins item a / sector, and
// item 0 when a falls in the remainder past N * sector. A spin lasts
// trunc(RotateTime / frame time + r) frames, r random in [0.25, 0.5] x RotateTime, turning
// `speed` x frame time degrees in each, speed starting at that count and falling by one per
// frame. While the game's time scale is 0 the spin holds (no frame is counted or turned).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/framework/lucky_wheel/QRVPickerWheelItem.h"
#include "game/framework/ui_manager_v2/QRVView.h"

namespace QRVUIManagerV2 {

struct QRVPickerWheelItemInfp {
  std::string NameItem;
  std::shared_ptr<engine::Sprite> Icon;
  int Amount = 0;
  const std::string& Title() const { return NameItem; }
};

class QRVPickerWheelPopUp : public QRVView {
 public:
  std::vector<QRVPickerWheelItemInfp> PickerWheelItemInfos;  // the N items in wheel order
  engine::Ref<game::QRVPickerWheelItem> PickerWheelItemSample;
  std::vector<engine::Ref<game::QRVPickerWheelItem>> PickerWheelItemList;
  engine::Ref<engine::GameObject> LineSample;
  std::vector<engine::Ref<engine::GameObject>> LineList;
  engine::Ref<engine::Transform> PickerWheelTrans;  // the part that turns
  float RotateTime = 0.0f;                           // seconds, nominal
  engine::Ref<engine::Text> winText;
  engine::Ref<engine::GameObject> buttonFreeSpin;
  engine::Ref<engine::Text> freeSpinText;
  engine::Ref<engine::GameObject> buttonAdsSpin;

  // Degrees per item: 360 / count in whole degrees (0 for no items).
  static int SectorSize(int count);
  // The item under the pointer when the wheel has turned `angle` degrees (0..360).
  static int ResultIndex(float angle, int count);

  void Init() override {}
  void Start() override;
  // Hides both buttons while a wheel turns; otherwise shows the free-spin button, and the second
  // one exactly while a cool-down runs.
  void UpdateButtonStatus();
  // Starts the spin; the buttons' visibility is what keeps a spin from starting twice.
  void Spin();
  engine::Routine SpinRoutine();
  // The lines, then the items, built from their samples under the popup's first child.
  void GenerateWheel();
  void GenerateLineList();
  void GenerateItems();
};

}  // namespace QRVUIManagerV2
