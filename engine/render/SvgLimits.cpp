/*
 * Looks through the raw text of an SVG, without parsing its XML, for values beyond what the
 * rasteriser can take. Numbers are tested first, then gradients, then the root element's declared
 * size; an empty string from one test hands over to the next, and the first reason found is
 * returned.
 */
#include "engine/render/SvgLimits.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
bool ContinuesAWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == '_'; }

// The character before decides as well: the 1 in "x1" belongs to a name. A sign or a point counts
// only with a digit behind it, so "-.5" starts a number and a lone "-" does not.
bool StartsANumber(std::string_view text, size_t at) {
  const auto digit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
  if (at > 0 && (ContinuesAWord(text[at - 1]) || text[at - 1] == '.')) return false;
  size_t i = at;
  if (text[i] == '-' || text[i] == '+') ++i;
  return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

// The number at `at`, and where it ends.
double ReadNumber(std::string_view text, size_t at, size_t& end) {
  // strtod needs a terminated string, which a view does not promise. The cap on the length keeps
  // each number from copying the whole rest of the document.
  const std::string piece(text.substr(at, 400));
  char* stop = nullptr;
  const double value = std::strtod(piece.c_str(), &stop);
  end = at + static_cast<size_t>(stop - piece.c_str());
  return value;
}

// A gradient of its own (not one that borrows another's stops by href) needs two stops: the
// rasteriser reads past the end of a single one.
std::string GradientRefusal(std::string_view svg) {
  for (const std::string_view kind : {"linearGradient", "radialGradient"}) {
    const std::string open = "<" + std::string(kind), close = "</" + std::string(kind);
    for (size_t at = svg.find(open); at != std::string_view::npos; at = svg.find(open, at + 1)) {
      const size_t tagEnd = svg.find('>', at);
      if (tagEnd == std::string_view::npos) break;
      const std::string_view tag = svg.substr(at, tagEnd - at);
      if (tag.find("href") != std::string_view::npos) continue;
      // A self-closing gradient has an empty body and so counts 0 stops; one that is never closed
      // is counted to the end of the text.
      const size_t end = tag.ends_with("/") ? tagEnd : svg.find(close, tagEnd);
      const std::string_view body = svg.substr(tagEnd, end == std::string_view::npos ? end : end - tagEnd);
      int stops = 0;
      for (size_t stop = body.find("<stop"); stop != std::string_view::npos; stop = body.find("<stop", stop + 1)) ++stops;
      if (stops < 2) return "a " + std::string(kind) + " with " + std::to_string(stops) + " stop(s) needs two or more";
    }
  }
  return "";
}

std::string SideRefusal(std::string_view svg) {
  const size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return "";
  const std::string_view tag = svg.substr(open, svg.find('>', open) - open);
  for (const char* side : {"width", "height"}) {
    const size_t attribute = tag.find(std::string(" ") + side + "=");
    if (attribute == std::string_view::npos) continue;
    // The 2 covers the leading space and the equals sign: " width=" found at 4 puts the value at 4
    // + 5 + 2 = 11.
    size_t at = attribute + std::string_view(side).size() + 2;
    if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) ++at;
    size_t end = at;
    const double value = ReadNumber(tag, at, end);
    // When no number could be read, end stays at the start and the side passes. A side of exactly
    // 8192 passes too.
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
    // A number too large for a double, such as 1e400, is read as infinity and refused here.
    if (!std::isfinite(value) || std::fabs(value) > kMaxSvgNumber) {
      return "a number (" + std::string(svg.substr(at, end - at)) + ") is beyond ±" +
             std::to_string(static_cast<long>(kMaxSvgNumber));
    }
    // The loop's own step then lands just past the number. Otherwise the 5 in "1e-5" would be
    // taken for another number.
    at = end > at ? end - 1 : at;
  }
  if (std::string refusal = GradientRefusal(svg); !refusal.empty()) return refusal;
  return SideRefusal(svg);
}

}  // namespace engine
