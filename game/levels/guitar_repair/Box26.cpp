/*
 * Hands out hidden objects one per tap, but only after GuitarFinal26 reports the cleaning as
 * complete. The gate is looked up and asked again at each tap, so early taps cost nothing and
 * leave currentStringIndex where it was.
 */
#include "game/levels/guitar_repair/Box26.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/guitar_repair/GuitarFinal26.h"

namespace game {

using namespace engine;

void Box26::Awake() {
  button = GetComponent<Button>();
  if (!button) LogWarning(name() + ": the string box has no Button, so it cannot be tapped");
}

void Box26::Start() {
  if (Button* own = button.Get()) own->onClick.AddListener(Ref<Object>(this), [this] { OnClick(); });
}

void Box26::OnClick() {
  const GuitarFinal26* gate = GuitarFinal26::Instance();
  if (!gate) {
    LogWarning(name() + ": the scene has no GuitarFinal26, so the string box stays shut");
    return;
  }
  if (!gate->_isCleaningComplete) {
    LogInfo("Cleaning is not complete");
    return;
  }
  // With 3 strings, taps 1 to 3 use indices 0 to 2, and tap 4 finds 3 < 3 false and closes the
  // box. An empty entry still uses up its tap.
  if (currentStringIndex < static_cast<int>(strings.size())) {
    if (GameObject* string = strings[currentStringIndex].Get()) string->SetActive(true);
    ++currentStringIndex;
    return;
  }
  LogInfo("All strings are active");
  isAllStringsActive = true;
  if (Button* own = button.Get()) own->interactable = false;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Box26>("Box26")
                                               .Base<Behaviour>()
                                               .Field("strings", &Box26::strings)
                                               .Method("OnClick", &Box26::OnClick);
}  // namespace

}  // namespace game
