#include <gtest/gtest.h>

#include "engine/net/UrlForLog.h"

namespace engine {
namespace {

TEST(UrlForLogTest, LeavesOutQueryFragmentAndCredentials) {
  struct Case {
    const char* url;
    const char* logged;
  };
  const Case cases[] = {
      {"https://cdn.example.org/music/theme.wav", "https://cdn.example.org/music/theme.wav"},
      {"https://cdn.example.org/a.json?token=s3cr3t&x=1", "https://cdn.example.org/a.json"},
      {"https://cdn.example.org/a.json#part?token=s3cr3t", "https://cdn.example.org/a.json"},
      {"https://user:pass@cdn.example.org/a?k=1", "https://cdn.example.org/a"},
      {"http://127.0.0.1:8080/path/with@sign", "http://127.0.0.1:8080/path/with@sign"},
      {"https://cdn.example.org?key=1", "https://cdn.example.org"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlForLog(c.url), c.logged) << c.url;
}

}  // namespace
}  // namespace engine
