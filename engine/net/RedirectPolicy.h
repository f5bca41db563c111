#pragma once
// RedirectPolicy: the protocols a transfer may be redirected to. A secure address never gives
// way to a plain one: an https request follows https redirects only, so a redirect to http ends
// it with an error instead of sending its request, and then its answer, in the clear. A plain
// http request may move up to https.
#include <string_view>

namespace engine {

// The libcurl protocol list ("https", or "http,https") for redirects of `url`.
const char* RedirectProtocolsFor(std::string_view url);
// Whether `url` is an https address (the scheme compared without case).
bool IsHttpsUrl(std::string_view url);

}  // namespace engine
