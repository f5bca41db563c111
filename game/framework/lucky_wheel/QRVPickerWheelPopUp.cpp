/*
 * Builds the wheel from the list of item infos, turns it and pays out the item it stops on.
 * GenerateWheel must have filled the item list before Spin, because the winning index is used on
 * both the infos and the built items. Spin reports its progress through the manager's
 * SpiningStatus; the bindings made in Start answer by switching the buttons and the caption. The
 * manager is looked up again at each use, and without one the popup logs an error and does
 * nothing.
 */
#include "game/framework/lucky_wheel/QRVPickerWheelPopUp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVDate.h"
#include "game/framework/lucky_wheel/QRVLuckyWheelManager.h"
#include "engine/core/RandomSource.h"

namespace QRVUIManagerV2 {

namespace {
using game::QRVLuckyWheelManager;
using SpinStatus = QRVLuckyWheelManager::SpinStatus;

[[maybe_unused]] const auto infoRegistration =
    engine::RegisterType<QRVPickerWheelItemInfp>("QRVUIManagerV2.QRVPickerWheelItemInfp")
        .Field("NameItem", &QRVPickerWheelItemInfp::NameItem)
        .Field("Icon", &QRVPickerWheelItemInfp::Icon)
        .Field("Amount", &QRVPickerWheelItemInfp::Amount);

// "GenerateWheel2" is a second name for the same method, so callers by either name get the same
// wheel.
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVPickerWheelPopUp>("QRVUIManagerV2.QRVPickerWheelPopUp")
        .Base<QRVView>()
        .Field("PickerWheelItemInfos", &QRVPickerWheelPopUp::PickerWheelItemInfos)
        .Field("PickerWheelItemSample", &QRVPickerWheelPopUp::PickerWheelItemSample)
        .Field("PickerWheelItemList", &QRVPickerWheelPopUp::PickerWheelItemList)
        .Field("LineSample", &QRVPickerWheelPopUp::LineSample)
        .Field("LineList", &QRVPickerWheelPopUp::LineList)
        .Field("PickerWheelTrans", &QRVPickerWheelPopUp::PickerWheelTrans)
        .Field("RotateTime", &QRVPickerWheelPopUp::RotateTime)
        .Field("winText", &QRVPickerWheelPopUp::winText)
        .Field("buttonFreeSpin", &QRVPickerWheelPopUp::buttonFreeSpin)
        .Field("freeSpinText", &QRVPickerWheelPopUp::freeSpinText)
        .Field("buttonAdsSpin", &QRVPickerWheelPopUp::buttonAdsSpin)
        .Method("Spin", &QRVPickerWheelPopUp::Spin)
        .Method("GenerateWheel", &QRVPickerWheelPopUp::GenerateWheel)
        .Method("GenerateWheel2", &QRVPickerWheelPopUp::GenerateWheel);

QRVLuckyWheelManager* Manager() {
  QRVLuckyWheelManager* manager = QRVLuckyWheelManager::Instance();
  if (!manager) engine::LogError("QRVPickerWheelPopUp: put a QRVLuckyWheelManager in the first scene that shows the wheel");
  return manager;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// The shortest text that reads back as `value` ("25.5", "45").
std::string ShortFloat(float value) {
  char text[32];
  // The shortest form of a float fits well within 32 characters, so the error code needs no check.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The frame count of a spin, cut toward zero and kept within what a spin can sensibly last.
int SpinFrames(float rotateTime, float frameTime, float extra) {
  // RotateTime 4 at a frame time of 0.25 with extra 1.5 gives 17.5, cut to 17. The clamp comes
  // before the cast because converting a double beyond int's range is undefined; a result of zero
  // or less makes the spin loop turn nothing.
  const double frames = std::trunc(double(rotateTime) / double(frameTime) + double(extra));
  return static_cast<int>(std::clamp(frames, -1.0, 1.0e6));
}
}  // namespace

// Whole degrees only: 8 items get 45 each, while 7 get 51 and leave 3 degrees over. No items, or
// more than 360, give 0.
int QRVPickerWheelPopUp::SectorSize(int count) { return count > 0 ? 360 / count : 0; }

int QRVPickerWheelPopUp::ResultIndex(float angle, int count) {
  const int sector = SectorSize(count);
  // Guards the division below against a sector of 0.
  if (sector <= 0) return 0;
  const int whole = std::max(0, static_cast<int>(angle));
  const int index = whole / sector;
  // The degrees left over by the rounding fall to item 0: with 7 items, 358 / 51 is 7, which is
  // past the last index. With 8 items, 100.7 is cut to 100 and gives 100 / 45 = 2.
  return index < count ? index : 0;
}

void QRVPickerWheelPopUp::Start() {
  QRVLuckyWheelManager* manager = Manager();
  if (!manager) return;
  const game::QRVBindingHandle statusBinding =
      manager->SpiningStatus.Binding([this](const SpinStatus&) { UpdateButtonStatus(); });
  const game::QRVBindingHandle countBinding = manager->countDown.Binding([this](const int64_t& left) {
    UpdateButtonStatus();
    if (engine::Text* caption = freeSpinText.Get()) {
      caption->text = left <= 0 ? "Spin" : game::QRVDate::GetDayHouseMinSecondString(left);
    }
  });
  // The manager may be destroyed before this popup, so the clean-up goes through a Ref and tests
  // it instead of keeping the plain pointer.
  const engine::Ref<QRVLuckyWheelManager> bound = manager;
  destroyEvent.Add([bound, statusBinding, countBinding] {
    if (QRVLuckyWheelManager* alive = bound.Get()) {
      alive->SpiningStatus.UnBinding(statusBinding);
      alive->countDown.UnBinding(countBinding);
    }
  });
}

void QRVPickerWheelPopUp::UpdateButtonStatus() {
  QRVLuckyWheelManager* manager = Manager();
  if (!manager) return;
  const SpinStatus status = manager->SpiningStatus.Get();
  // While the wheel turns both buttons are hidden, which keeps a second spin from being started
  // with them.
  if (status != SpinStatus::IDLE && status != SpinStatus::DONE) {
    SetShown(buttonFreeSpin, false);
    SetShown(buttonAdsSpin, false);
    return;
  }
  SetShown(buttonFreeSpin, true);
  SetShown(buttonAdsSpin, manager->countDown.Get() > 0);
}

void QRVPickerWheelPopUp::Spin() { StartCoroutine(SpinRoutine()); }

engine::Routine QRVPickerWheelPopUp::SpinRoutine() {
  QRVLuckyWheelManager* manager = Manager();
  const int count = static_cast<int>(PickerWheelItemInfos.size());
  if (!manager || !PickerWheelTrans) {
    if (manager) engine::LogError("QRVPickerWheelPopUp '" + name() + "': set PickerWheelTrans, the part that turns");
    co_return;
  }
  // Each info needs its built item, or the index drawn at the end could lie outside
  // PickerWheelItemList.
  if (count == 0 || static_cast<int>(PickerWheelItemList.size()) < count) {
    engine::LogError("QRVPickerWheelPopUp '" + name() + "': the wheel has no items to win; build them with GenerateWheel");
    co_return;
  }
  // Set only after the checks above, so a spin that is refused leaves the status and the buttons
  // as they were.
  manager->SpiningStatus.Set(SpinStatus::SPINGING, true);

  // A frame of no game time (time scale 0) would make the frame count infinite: wait for time.
  while (engine::Time().deltaTime <= 0.0f) co_await engine::NextFrame();
  // This random part changes how many frames the wheel turns, and so where it stops. For a
  // RotateTime of 8 it lies between 2 and 4, and it is added as frames, not seconds.
  const float extra = engine::Random().Range(0.25f * RotateTime, 0.5f * RotateTime);
  const int frames = SpinFrames(RotateTime, engine::Time().deltaTime, extra);
  // The speed in degrees per second starts at the frame count and drops by 1 with each turned
  // frame, so the last one turns at speed 1. At a steady 0.02 seconds, 100 frames turn 0.02 * (100
  // + 99 + ... + 1) = 101 degrees.
  float speed = static_cast<float>(frames);
  for (int turned = 0; turned < frames;) {
    const float frameTime = engine::Time().deltaTime;
    // Frames without game time neither turn the wheel nor count, so a pause only delays the end of
    // the spin.
    if (frameTime > 0.0f) {
      PickerWheelTrans->Rotate(engine::Vector3(0.0f, 0.0f, speed * frameTime));
      speed -= 1.0f;
      ++turned;
    }
    co_await engine::NextFrame();
  }
  // The wheel or the manager may have been destroyed during the waits, so both are tested again
  // before use.
  if (!PickerWheelTrans || !Manager()) co_return;

  const int index = ResultIndex(PickerWheelTrans->localEulerAngles().z, count);
  // DONE reaches the manager's own binding, which records the spin time and so starts the
  // cool-down, and this popup's binding, which brings the buttons back.
  Manager()->SpiningStatus.Set(SpinStatus::DONE, true);
  if (game::QRVPickerWheelItem* item = PickerWheelItemList[index].Get()) item->GetReward();
  if (engine::Text* label = winText.Get()) label->text = PickerWheelItemInfos[index].NameItem;
}

void QRVPickerWheelPopUp::GenerateWheel() {
  GenerateLineList();
  GenerateItems();
}

void QRVPickerWheelPopUp::GenerateLineList() {
  engine::GameObject* sample = LineSample.Get();
  engine::Transform* holder = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  if (!sample || !holder) {
    engine::LogError("QRVPickerWheelPopUp '" + name() + "': set LineSample and give the popup a first child for the wheel");
    return;
  }
  // The sample is switched on while it is copied and off again at the end, so that only the copies
  // stay in view.
  sample->SetActive(true);
  for (const auto& line : LineList) {
    // Lines from an earlier call are removed first, so generating again replaces the wheel instead
    // of adding to it. Entries already destroyed are skipped.
    if (line) engine::DestroyImmediate(line.Get());
  }
  LineList.clear();
  const int count = static_cast<int>(PickerWheelItemInfos.size());
  const int sector = SectorSize(count);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* line = engine::Instantiate(*sample, holder);
    // Lines stand at the sector borders: 0, 45, 90 and so on for 8 items.
    line->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, float(sector * i)));
    LineList.emplace_back(line);
  }
  sample->SetActive(false);
}

void QRVPickerWheelPopUp::GenerateItems() {
  game::QRVPickerWheelItem* sample = PickerWheelItemSample.Get();
  engine::Transform* holder = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  if (!sample || !holder) {
    engine::LogError("QRVPickerWheelPopUp '" + name() +
                     "': set PickerWheelItemSample and give the popup a first child for the wheel");
    return;
  }
  sample->gameObject().SetActive(true);
  for (const auto& item : PickerWheelItemList) {
    // The list holds components, so the whole object is destroyed through its owner.
    if (item) engine::DestroyImmediate(&item->gameObject());
  }
  PickerWheelItemList.clear();
  const int count = static_cast<int>(PickerWheelItemInfos.size());
  const int sector = SectorSize(count);
  for (int i = 0; i < count; ++i) {
    auto* item = engine::Instantiate(*sample, holder);
    // The half step puts the item in the middle of its sector: with 8 items, item 2 gets 2.5 * 45
    // = 112.5.
    const float angle = (float(i) + 0.5f) * float(sector);
    // The angle is negated to match ResultIndex: a turn of the holder by 112.5 brings item 2 back
    // to upright, and 112 / 45 also gives index 2.
    item->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -angle));
    engine::LogInfo("Item " + std::to_string(i) + " -- " + ShortFloat(angle));
    const QRVPickerWheelItemInfp& info = PickerWheelItemInfos[i];
    item->SetItem(info.NameItem, info.Icon, info.Amount);
    // Appended in the order of the infos, so one index names the same item in both lists, as
    // SpinRoutine needs.
    PickerWheelItemList.emplace_back(item);
  }
  sample->gameObject().SetActive(false);
}

}  // namespace QRVUIManagerV2
