#pragma once
// UrlForLog: an address as it may be written to the log: without its query string, its fragment
// and any user name or password, since tokens and keys travel there
// ("https://user:key@host/a/b?token=x#y" gives "https://host/a/b").
#include <string>
#include <string_view>

namespace engine {

std::string UrlForLog(std::string_view url);

}  // namespace engine
