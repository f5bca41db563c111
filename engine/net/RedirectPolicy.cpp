#include "engine/net/RedirectPolicy.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool IsHttpsUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  return url.size() >= kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

const char* RedirectProtocolsFor(std::string_view url) { return IsHttpsUrl(url) ? "https" : "http,https"; }

}  // namespace engine
