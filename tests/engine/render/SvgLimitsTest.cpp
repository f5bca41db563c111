// Pictures the SVG rasteriser cannot draw safely are refused before it sees them. The first
// case is the file fuzzing found: a gradient coordinate of 1e308 made it read outside its tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "engine/render/SvgLimits.h"

namespace engine {
namespace {

// SvgRefusal is given the text of a picture and answers with a reason, or with an empty string
// when the picture may be drawn. The first test feeds it short hand-written texts on both sides of
// its limits, and the second feeds it the SVG files under the assets directory. Nothing is
// rasterised here; only the answers are compared.
TEST(SvgLimitsTest, RefusesNumbersAndSizesTheRasteriserCannotTake) {
  struct Case {
    const char* svg;
    const char* refusal;  // "" when it may be drawn
  };
  // The accepted cases hold near misses: a fill of #1E308A and an id of a1e309 look like huge
  // exponents but are not numbers, and a gradient without stops passes when it refers to another.
  // An element named s does not count as a stop, which leaves that gradient with one.
  const Case cases[] = {
      {R"(<svg width="90" height="90"><linearGradient y1="01e308%"/></svg>)", "a number (01e308) is beyond"},
      {R"(<svg width="90" height="90"><rect x="-2e6" width="5"/></svg>)", "a number (-2e6) is beyond"},
      {R"(<svg width="90" height="90"><rect x="1e999" width="5"/></svg>)", "a number (1e999) is beyond"},
      {R"(<svg width="9000" height="90"></svg>)", "a picture width of 9000 is beyond 8192 pixels"},
      {R"(<svg><linearGradient id="b"><s offset="0"/><stop offset="1"/></linearGradient></svg>)",
       "a linearGradient with 1 stop(s) needs two or more"},
      {R"(<svg><radialGradient id="c"/></svg>)", "a radialGradient with 0 stop(s)"},
      {R"(<svg><linearGradient id="d" href="#b"/><linearGradient id="b"><stop/><stop/></linearGradient></svg>)", ""},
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
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TINYTASKS_SOURCE_DIR "/assets")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream file(entry.path());
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(SvgRefusal(svg), "") << entry.path();
    ++pictures;
  }
  // Without this the test would pass having checked nothing, if no SVG were found.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace engine
