#pragma once
// Text: a string drawn in the rectangle with the render module's font (TextService.h), at
// fontSize pixels (canvas units), in the Graphic's colour. `alignment` places the block of
// lines in the rectangle and aligns the lines within it; with Wrap, lines break at words to fit
// the rectangle's width, with Overflow only at '\n'. Text that does not fit runs out of the
// rectangle. No font: nothing is drawn (the render module logs it once).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic {
 public:
  Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

  std::string text;  // UTF-8
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

 protected:
  const Texture* BuildMesh(DrawList& list, const Rect& area, UiMesh& mesh) override;
};

}  // namespace engine
