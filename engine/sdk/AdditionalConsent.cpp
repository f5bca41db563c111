/*
 * Cuts out the text between the first and second tilde and parses it as numbers separated by dots;
 * HasProviderConsent repeats the parse on each call and searches the result.
 */
#include "engine/sdk/AdditionalConsent.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::vector<long long> ConsentedProviders(std::string_view additionalConsent) {
  std::vector<long long> providers;
  const size_t firstTilde = additionalConsent.find('~');
  if (firstTilde == std::string_view::npos) return providers;
  std::string_view list = additionalConsent.substr(firstTilde + 1);
  // Without a second tilde, find returns npos and substr keeps the whole rest.
  list = list.substr(0, list.find('~'));
  while (!list.empty()) {
    const size_t dot = list.find('.');
    const std::string_view id = list.substr(0, dot);
    long long value = 0;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The id must be used up entirely: "2~7.x9.15~dv.3" yields 7 and 15.
    if (error == std::errc() && end == id.data() + id.size()) providers.push_back(value);
    if (dot == std::string_view::npos) break;
    list.remove_prefix(dot + 1);
  }
  return providers;
}

bool HasProviderConsent(std::string_view additionalConsent, long long providerId) {
  const std::vector<long long> providers = ConsentedProviders(additionalConsent);
  return std::find(providers.begin(), providers.end(), providerId) != providers.end();
}

}  // namespace engine
