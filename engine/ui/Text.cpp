/*
 * Has the text service render the whole string into one image, then places that image as a single
 * quad in the rectangle. The alignment is used twice: its column aligns the lines inside the
 * image, and column and row together position the image.
 */
#include "engine/ui/Text.h"

#include "engine/render/TextService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

const Texture* Text::BuildMesh(DrawList& list, const Rect& area, UiMesh& mesh) {
  if (text.empty()) return nullptr;
  // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving column 2 and row
  // 1.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const TextAlignment lines = column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
  // Zero means no wrapping, so a wrapped text in a very narrow rectangle asks for at least 1.
  const int wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? Mathf::Max(1, Mathf::FloorToInt(area.width)) : 0;
  const TextImage image = list.text().Render(text, fontSize, lines, wrapWidth);
  if (!image.texture) return nullptr;
  // Column 0, 1 or 2 takes none, half or all of the spare width: 200 wide with an 80 wide image
  // gives 0, 60 or 120. An image that is too wide has negative spare width, so centred text spills
  // out on both sides.
  const float x = area.xMin() + (area.width - image.size.x) * static_cast<float>(column) * 0.5f;
  // Y grows upwards, so rows are counted down from the top edge.
  const float y = area.yMax() - image.size.y - (area.height - image.size.y) * static_cast<float>(row) * 0.5f;
  mesh.AddQuad(Rect(x, y, image.size.x, image.size.y), Rect(0.0f, 0.0f, 1.0f, 1.0f));
  return image.texture;
}

namespace {
[[maybe_unused]] const bool textEnums = [] {
  RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                            {"UpperCenter", TextAnchor::UpperCenter},
                            {"UpperRight", TextAnchor::UpperRight},
                            {"MiddleLeft", TextAnchor::MiddleLeft},
                            {"MiddleCenter", TextAnchor::MiddleCenter},
                            {"MiddleRight", TextAnchor::MiddleRight},
                            {"LowerLeft", TextAnchor::LowerLeft},
                            {"LowerCenter", TextAnchor::LowerCenter},
                            {"LowerRight", TextAnchor::LowerRight}});
  RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  return true;
}();
[[maybe_unused]] const auto textType = RegisterType<Text>("Text")
                                           .Base<Graphic>()
                                           .Field("text", &Text::text)
                                           .Field("fontSize", &Text::fontSize)
                                           .Field("alignment", &Text::alignment)
                                           .Field("horizontalOverflow", &Text::horizontalOverflow);
}  // namespace

}  // namespace engine
