#include "engine/sdk/SdkPanelKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdk_panel {

namespace {
// Anchors on opposite corners with no extra size make the rect follow its parent's size, whatever
// the screen's shape.
void Stretch(RectTransform& rect) {
  rect.SetAnchorMin(Vector2(0.0f, 0.0f));
  rect.SetAnchorMax(Vector2(1.0f, 1.0f));
  rect.SetSizeDelta(Vector2(0.0f, 0.0f));
}

// Sets only position and size; the anchors stay as CreateObject leaves them.
RectTransform& Place(Transform& parent, const std::string& name, Vector2 centre, Vector2 size) {
  RectTransform& rect = RectTransform::CreateObject(name, &parent);
  rect.SetAnchoredPosition(centre);
  rect.SetSizeDelta(size);
  return rect;
}
}  // namespace

GameObject& MakeOverlay(const std::string& name, const Color& backdrop) {
  RectTransform& root = RectTransform::CreateObject(name);
  GameObject& object = root.gameObject();
  // Called on the root, which has no parent, so everything added under it survives a scene change
  // too.
  DontDestroyOnLoad(object);
  Canvas* canvas = object.AddComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  object.AddComponent<CanvasScaler>();
  RectTransform& dim = RectTransform::CreateObject("Backdrop", &root);
  Stretch(dim);
  dim.gameObject().AddComponent<Image>()->color = backdrop;
  return object;
}

RectTransform& AddBox(Transform& parent, const std::string& name, Vector2 centre, Vector2 size, const Color& color) {
  RectTransform& box = Place(parent, name, centre, size);
  box.gameObject().AddComponent<Image>()->color = color;
  return box;
}

Text& AddLabel(Transform& parent, const std::string& text, int fontSize, Vector2 centre, Vector2 size,
               const Color& color) {
  Text* label = Place(parent, "Label", centre, size).gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  label->color = color;
  // Text ignores touches, so a label lying over a button does not take the press meant for it.
  label->raycastTarget = false;
  return *label;
}

Button& AddButton(Transform& parent, const std::string& label, Vector2 centre, Vector2 size, const Color& color,
                  std::function<void()> onClick) {
  RectTransform& rect = Place(parent, label, centre, size);
  rect.gameObject().AddComponent<Image>()->color = color;
  Button* button = rect.gameObject().AddComponent<Button>();
  button->onClick.AddListener(std::move(onClick));
  // The label is a child centred on the button with the same size, so its text stays centred and
  // moves with it.
  AddLabel(rect, label, 48, Vector2(0.0f, 0.0f), size);
  return *button;
}

}  // namespace engine::sdk_panel
