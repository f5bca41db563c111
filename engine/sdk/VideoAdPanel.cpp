/*
 * Draws one showing ad and passes a press of its close button to the mediation. The panel keeps no
 * ad state: the countdown is rebuilt from the ad given to each Update, and the owner calls Close
 * when the ad is gone.
 */
#include "engine/sdk/VideoAdPanel.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkPanelKit.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using namespace sdk_panel;

namespace {
std::string CountdownLine(const LocalAdMediation::ShowingAd& ad) {
  // Rounds up, so 4.2 s left reads 5 and zero appears only at the end; the small subtraction keeps
  // 3.0000000004 from reading 4.
  const int seconds = static_cast<int>(std::ceil(ad.remaining() - 1e-9));
  if (seconds <= 0) return ad.format == AdFormat::RewardedVideo ? "Reward earned: you may close the video" : "";
  return (ad.format == AdFormat::RewardedVideo ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s";
}
}  // namespace

VideoAdPanel::VideoAdPanel(LocalAdMediation& mediation, const LocalAdMediation::ShowingAd& ad) {
  GameObject& root = MakeOverlay("VideoAd", Color(0.05f, 0.05f, 0.08f, 1.0f));
  root_ = &root;
  Transform& screen = root.transform();
  const bool rewarded = ad.format == AdFormat::RewardedVideo;
  AddBox(screen, "Picture", Vector2(0.0f, 80.0f), Vector2(960.0f, 540.0f), Color(0.22f, 0.36f, 0.62f, 1.0f));
  AddLabel(screen, rewarded ? "Rewarded video" : "Advertisement", 72, Vector2(0.0f, 80.0f), Vector2(900.0f, 120.0f));
  countdown_ = &AddLabel(screen, CountdownLine(ad), 48, Vector2(0.0f, -320.0f), Vector2(1000.0f, 100.0f));
  // The press ends the ad, not the panel; the panel stays until its owner closes it.
  close_ = &AddButton(screen, "Close", Vector2(380.0f, 840.0f), Vector2(240.0f, 110.0f),
                      Color(0.3f, 0.3f, 0.34f, 1.0f), [&mediation] { mediation.CloseAd(); });
}

void VideoAdPanel::Update(const LocalAdMediation::ShowingAd& ad) {
  if (Text* countdown = countdown_.Get()) countdown->text = CountdownLine(ad);
}

void VideoAdPanel::Close() {
  // Destroying the root takes its children along; a root already gone is skipped.
  if (GameObject* root = root_.Get()) Destroy(root);
}

// Empty both when the text object is gone and when an interstitial's countdown has ended.
std::string VideoAdPanel::countdownText() const {
  const Text* countdown = countdown_.Get();
  return countdown ? countdown->text : std::string();
}

}  // namespace engine
