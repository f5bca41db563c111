/*
 * Registers the component by name and, on waking, sends the label's text through the translation
 * lookup once; the result overwrites the key, which is then gone from the label.
 */
#include "game/framework/QRVTextLocalization.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/framework/QRVLocalizationSystem.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVTextLocalization>("QRVTextLocalization").Base<engine::Behaviour>();
}  // namespace

void QRVTextLocalization::Awake() {
  if (auto* label = GetComponent<engine::Text>()) label->text = QRVLocalizationSystem::GetText(label->text);
}

}  // namespace game
