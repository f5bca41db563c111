/*
 * Builds a skeleton's parts as UI objects: a root for them, then for each part a RectTransform
 * object with an Image, placed among its siblings by drawing order. Each object carries its part's
 * name, and the sorting looks siblings up by it. A root without a RectTransform above it is still
 * created, after a warning.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<SkeletonGraphic>("SkeletonGraphic")
                                               .Base<Skeleton>()
                                               .Field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit);
}  // namespace

Transform& SkeletonGraphic::CreatePartsRoot() {
  if (!dynamic_cast<RectTransform*>(&transform())) {
    LogWarning("SkeletonGraphic '" + name() + "' needs a RectTransform: its parts will not draw");
  }
  return RectTransform::CreateObject(kPartsName, &transform());
}

GameObject& SkeletonGraphic::CreatePart(const SkeletonPart& part, Transform& parent) {
  RectTransform& rect = RectTransform::CreateObject(part.name, &parent);
  // Siblings draw in order: keep the parts sorted by their order as they are added.
  int index = rect.GetSiblingIndex();
  // Beside siblings of order 0, 2, 2, a part of order 1 starting at index 3 passes both 2s and
  // lands at 1. Equal orders stop the walk, so ties stay as added; so does a sibling that is no
  // part.
  while (index > 0) {
    const Transform* before = parent.GetChild(index - 1);
    const SkeletonPart* previous = skeletonData->FindPart(before->gameObject().name());
    if (!previous || previous->order <= part.order) break;
    --index;
  }
  rect.SetSiblingIndex(index);
  auto* image = rect.gameObject().AddComponent<Image>();
  image->sprite = part.sprite;
  image->SetNativeSize();
  return rect.gameObject();
}

}  // namespace engine
