// Pictures the SVG rasteriser cannot draw safely are refused before it sees them. The first
// case is the file fuzzing found: a gradient coordinate of 1e308 made it read outside its tables.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "engine/render/SvgLimits.h"

namespace engine {
namespace {

TEST(SvgLimitsTest, RefusesNumbersAndSizesTheRasteriserCannotTake) {
  struct Case {
    const char* svg;
    const char* refusal;  // "" when it may be drawn
  };
  const Case cases[] = {
      {R"(<svg width="90" height="90"><linearGradient y1="01e308%"/></svg>)", "a number (01e308) is beyond"},
      {R"(<svg width="90" height="90"><rect x="-2e6" width="5"/></svg>)", "a number (-2e6) is beyond"},
      {R"(<svg width="90" height="90"><rect x="1e999" width="5"/></svg>)", "a number (1e999) is beyond"},
      {R"(<svg width="9000" height="90"></svg>)", "a picture width of 9000 is beyond 8192 pixels"},
      {R"(<svg width='90' height='12000px'></svg>)", "a picture height of 12000 is beyond 8192 pixels"},
      {R"(<svg width="1080" height="1920"><rect fill="#1E308A" width="1e3" opacity=".5"/><g id="a1e309"/></svg>)", ""},
      {R"(<svg viewBox="0 0 400 400"><path d="M110 200 Q100 90 200 80 L-3.5-2e2 Z"/></svg>)", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string refusal = SvgRefusal(c.svg);
    if (*c.refusal) {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.svg << " gave: " << refusal;
    } else {
      EXPECT_EQ(refusal, "") << c.svg;
    }
  }
}

TEST(SvgLimitsTest, EveryShippedPictureMayBeDrawn) {
  for (const char* path : {"/assets/sprites/doll_grooming/background.svg", "/assets/sprites/shell/hint_Lv1.svg",
                           "/assets/sprites/menu/tile_coming_soon.svg"}) {
    std::ifstream file(std::string(TINYTASKS_SOURCE_DIR) + path);
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(svg.empty()) << path;
    EXPECT_EQ(SvgRefusal(svg), "") << path;
  }
}

}  // namespace
}  // namespace engine
