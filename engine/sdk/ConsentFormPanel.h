#pragma once
// ConsentFormPanel: the local consent SDK's form, drawn in the game's own UI: a short notice
// with Accept and Decline, answered through LocalConsent::AnswerForm. The services module
// opens it while the stand-in shows a form and closes it when the form is answered.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class GameObject;
class LocalConsent;

class ConsentFormPanel {
 public:
  // Builds the panel; `consent` must outlive its objects.
  explicit ConsentFormPanel(LocalConsent& consent);
  // Destroys the panel's objects (at the end of the frame).
  void Close();

  Button* acceptButton() const { return accept_.Get(); }
  Button* declineButton() const { return decline_.Get(); }

 private:
  Ref<GameObject> root_;
  Ref<Button> accept_;
  Ref<Button> decline_;
};

}  // namespace engine
