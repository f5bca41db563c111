/*
 * Builds the consent form in the constructor as an overlay holding a box of labels and two
 * buttons, and passes each click to LocalConsent; a click doesn't close the panel here, so its
 * owner must call Close.
 */
#include "engine/sdk/ConsentFormPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/sdk/SdkPanelKit.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using namespace sdk_panel;

ConsentFormPanel::ConsentFormPanel(LocalConsent& consent) {
  GameObject& root = MakeOverlay("ConsentForm", Color(0.0f, 0.0f, 0.0f, 0.6f));
  root_ = &root;
  RectTransform& box = AddBox(root.transform(), "Form", Vector2(0.0f, 0.0f), Vector2(900.0f, 980.0f),
                              Color(0.97f, 0.97f, 0.99f, 1.0f));
  const Color ink(0.15f, 0.17f, 0.22f, 1.0f);
  AddLabel(box, "Your privacy", 64, Vector2(0.0f, 370.0f), Vector2(820.0f, 100.0f), ink);
  AddLabel(box,
           "We and our ad partners would like to use data from this device to show you "
           "personalised ads. Your answer is kept on this device.",
           40, Vector2(0.0f, 120.0f), Vector2(800.0f, 360.0f), ink);
  // The two buttons sit 165 units apart and are 130 high, which leaves a gap of 35 between them.
  accept_ = &AddButton(box, "Accept", Vector2(0.0f, -195.0f), Vector2(700.0f, 130.0f),
                       Color(0.16f, 0.55f, 0.33f, 1.0f), [&consent] { consent.AnswerForm(true); });
  decline_ = &AddButton(box, "Decline", Vector2(0.0f, -360.0f), Vector2(700.0f, 130.0f),
                        Color(0.45f, 0.47f, 0.52f, 1.0f), [&consent] { consent.AnswerForm(false); });
}

void ConsentFormPanel::Close() {
  // Destroying the root is enough, as the box and its contents are built under it. With a null
  // handle the call does nothing.
  if (GameObject* root = root_.Get()) Destroy(root);
}

}  // namespace engine
