#pragma once
// SvgLimits: what the SVG rasteriser (SDL2_image's) can be given safely. Some numbers make it
// read outside its own tables (a gradient coordinate of 1e308 does), so does a gradient of a
// single stop, and a picture's declared size is the size of the surface it allocates, so a
// picture is checked before it is drawn.
#include <string>
#include <string_view>

namespace engine {

constexpr double kMaxSvgNumber = 1e6;  // any coordinate, length or offset, either sign
constexpr double kMaxSvgSide = 8192;   // the <svg> element's width and height, in pixels

// Why `svg` is refused ("a number ... is beyond ..."), or "" when it may be drawn. Numbers are
// those that do not continue a name or a colour (the "1E308" in "#1E308A" is a colour).
std::string SvgRefusal(std::string_view svg);

}  // namespace engine
