#pragma once
// The Additional Consent string that the consent SDK publishes under "IABTCF_AddtlConsent":
// "<version>~<consented provider ids>~dv.<disclosed ids>" (version 2) or
// "1~<consented provider ids>", ids separated by ".". Only the consented list grants consent.
#include <string_view>
#include <vector>

namespace engine {

// The consented provider ids, in the string's order; none for an empty or malformed string
// (ids that are not whole numbers are skipped).
std::vector<long long> ConsentedProviders(std::string_view additionalConsent);
bool HasProviderConsent(std::string_view additionalConsent, long long providerId);

}  // namespace engine
