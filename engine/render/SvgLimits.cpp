#include "engine/render/SvgLimits.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
bool ContinuesAWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == '_'; }

bool StartsANumber(std::string_view text, size_t at) {
  const auto digit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
  if (at > 0 && (ContinuesAWord(text[at - 1]) || text[at - 1] == '.')) return false;
  size_t i = at;
  if (text[i] == '-' || text[i] == '+') ++i;
  return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

// The number at `at`, and where it ends.
double ReadNumber(std::string_view text, size_t at, size_t& end) {
  const std::string piece(text.substr(at, 400));
  char* stop = nullptr;
  const double value = std::strtod(piece.c_str(), &stop);
  end = at + static_cast<size_t>(stop - piece.c_str());
  return value;
}

std::string SideRefusal(std::string_view svg) {
  const size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return "";
  const std::string_view tag = svg.substr(open, svg.find('>', open) - open);
  for (const char* side : {"width", "height"}) {
    const size_t attribute = tag.find(std::string(" ") + side + "=");
    if (attribute == std::string_view::npos) continue;
    size_t at = attribute + std::string_view(side).size() + 2;
    if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) ++at;
    size_t end = at;
    const double value = ReadNumber(tag, at, end);
    if (end > at && value > kMaxSvgSide) {
      return std::string("a picture ") + side + " of " + std::string(tag.substr(at, end - at)) + " is beyond " +
             std::to_string(static_cast<int>(kMaxSvgSide)) + " pixels";
    }
  }
  return "";
}
}  // namespace

std::string SvgRefusal(std::string_view svg) {
  for (size_t at = 0; at < svg.size(); ++at) {
    if (!StartsANumber(svg, at)) continue;
    size_t end = at;
    const double value = ReadNumber(svg, at, end);
    if (!std::isfinite(value) || std::fabs(value) > kMaxSvgNumber) {
      return "a number (" + std::string(svg.substr(at, end - at)) + ") is beyond ±" +
             std::to_string(static_cast<long>(kMaxSvgNumber));
    }
    at = end > at ? end - 1 : at;
  }
  return SideRefusal(svg);
}

}  // namespace engine
