#include <gtest/gtest.h>

#include "engine/net/RedirectPolicy.h"

namespace engine {
namespace {

TEST(RedirectPolicyTest, ASecureAddressFollowsSecureRedirectsOnly) {
  struct Case {
    const char* url;
    const char* protocols;
  };
  const Case cases[] = {
      {"https://cdn.example.org/clip.wav", "https"},
      {"HTTPS://cdn.example.org/clip.wav", "https"},
      {"http://cdn.example.org/clip.wav", "http,https"},
      {"", "http,https"},
  };
  for (const Case& c : cases) EXPECT_STREQ(RedirectProtocolsFor(c.url), c.protocols) << c.url;
}

}  // namespace
}  // namespace engine
