/*
 * Builds the reward cells and keeps them in step with the stored claimed count. Init copies the
 * template once per reward and gives each copy its data and a callback into Claim. Claim raises
 * the count through the daily-reward manager and then refreshes all cells, as Show does before the
 * view appears. DailyItems links these steps: until Init has filled it, a refresh does nothing.
 */
#include "game/framework/daily_reward/QRVDailyRewardPopUp.h"

#include "engine/core/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/daily_reward/QRVDailyRewardManager.h"

namespace QRVUIManagerV2 {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVDailyRewardPopUp>("QRVUIManagerV2.QRVDailyRewardPopUp")
        .Base<QRVView>()
        .Field("DailyRewardDataSystem", &QRVDailyRewardPopUp::DailyRewardDataSystem)
        .Field("templateCell", &QRVDailyRewardPopUp::templateCell);

constexpr const char* kButtonSoundNote = "AudioSourceManger.use.PlayButtonClip();";
}  // namespace

void QRVDailyRewardPopUp::Awake() { Show(); }

void QRVDailyRewardPopUp::Init() {
  engine::GameObject* cellTemplate = templateCell.Get();
  if (!DailyRewardDataSystem || !cellTemplate) {
    engine::LogError("QRVDailyRewardPopUp '" + name() + "': set DailyRewardDataSystem and templateCell");
    return;
  }
  for (const auto& data : DailyRewardDataSystem->DailyRewardsDatas) {
    engine::GameObject* copy = engine::Instantiate(*cellTemplate, cellTemplate->transform().parent());
    auto* cell = copy->GetComponent<game::QRVDailyItem>();
    // All copies come from one template, so the first one without a QRVDailyItem ends the loop;
    // that copy is destroyed so that no stray object stays beside the template.
    if (!cell) {
      engine::LogError("QRVDailyRewardPopUp '" + name() + "': templateCell needs a QRVDailyItem");
      engine::Destroy(copy);
      return;
    }
    DailyItems.emplace_back(cell);
    // The callback holds a plain pointer to this popup, so a cell must not call it after the popup
    // is gone.
    cell->SetUp(data, [this](game::QRVDailyItem& claimed) { Claim(claimed); });
    if (copy->activeSelf()) {
      cell->UpdateUI();  // its enable hook ran before SetUp
    } else {
      copy->SetActive(true);
    }
  }
}

void QRVDailyRewardPopUp::Show() {
  UpdateUI();
  QRVView::Show();
}

void QRVDailyRewardPopUp::Hide() {
  engine::LogInfo(kButtonSoundNote);
  QRVView::Hide();
}

void QRVDailyRewardPopUp::UpdateUI() {
  for (const auto& cell : DailyItems) {
    // A cell destroyed in the meantime leaves an empty reference here and is skipped.
    if (cell) cell->UpdateUI();
  }
}

void QRVDailyRewardPopUp::Claim(game::QRVDailyItem&) {
  engine::LogInfo(kButtonSoundNote);
  game::QRVDailyRewardManager* manager = game::QRVDailyRewardManager::Instance();
  if (!manager) {
    engine::LogError("QRVDailyRewardPopUp: put a QRVDailyRewardManager in the scene to claim rewards");
    return;
  }
  // With nothing claimed yet the count reads -1, so the first claim stores 0 and the second 1. The
  // save comes before UpdateUI so that the refresh runs with the new count in place.
  manager->SaveDayOpenGameCountDailyClaimed(manager->OpenGameCountDailyClaimed() + 1);
  UpdateUI();
}

}  // namespace QRVUIManagerV2
