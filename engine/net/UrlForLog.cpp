#include "engine/net/UrlForLog.h"

namespace engine {

std::string UrlForLog(std::string_view url) {
  std::string_view kept = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = kept.find("://");
  const size_t authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const size_t authorityEnd = kept.find('/', authorityStart);
  const size_t at = kept.substr(0, authorityEnd).rfind('@');
  if (at == std::string_view::npos || at < authorityStart) return std::string(kept);
  return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(at + 1));
}

}  // namespace engine
