#pragma once
// The building blocks of the SDK stand-ins' own panels (the consent form, the ad player): a
// full-screen overlay canvas above every game canvas, kept across scene changes, whose dimmed
// backdrop takes every touch; labels; and buttons. Layout is in pixels of the reference
// resolution (1080 x 1920), relative to the screen's centre.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class RectTransform;

namespace sdk_panel {

inline constexpr int kSortingOrder = 30000;  // above every canvas of the game

// A new overlay canvas named `name` with its backdrop; the caller destroys it.
GameObject& MakeOverlay(const std::string& name, const Color& backdrop);
// A box of `size` at `centre` under `parent`.
RectTransform& AddBox(Transform& parent, const std::string& name, Vector2 centre, Vector2 size, const Color& color);
Text& AddLabel(Transform& parent, const std::string& text, int fontSize, Vector2 centre, Vector2 size,
               const Color& color = Color::white());
// `onClick` must not outlive what it touches (the SDK stand-ins outlive every object).
Button& AddButton(Transform& parent, const std::string& label, Vector2 centre, Vector2 size, const Color& color,
                  std::function<void()> onClick);

}  // namespace sdk_panel
}  // namespace engine
