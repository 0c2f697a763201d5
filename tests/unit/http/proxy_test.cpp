// The proxy a request goes through, from the environment variables.

#include "platform/http/proxy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::http::HostOf;
using platform::http::IsLoopbackHost;
using platform::http::ProxyFor;

// The lower-case variable wins unless it is empty; https uses only HTTPS_PROXY, never HTTP_PROXY;
// the scheme is matched without case; ALL_PROXY is ignored; the no-proxy list is passed on
// verbatim, lower case first, and only when a proxy was found.
TEST(Proxy, VariablesOfTheURLsSchemeLowerCaseFirst) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string url, proxy, noProxy;
  } cases[] = {
      {{{"HTTP_PROXY", "http://up:3128"}}, "http://api.example.com/x", "http://up:3128", ""},
      {{{"http_proxy", "http://low:3128"}, {"HTTP_PROXY", "http://up:3128"}},
       "http://api.example.com/",
       "http://low:3128",
       ""},
      {{{"http_proxy", ""}, {"HTTP_PROXY", "http://up:3128"}},
       "http://api.example.com/",
       "http://up:3128",
       ""},
      {{{"HTTPS_PROXY", "http://sec:8080"}, {"HTTP_PROXY", "http://up:3128"}},
       "https://api.example.com/",
       "http://sec:8080",
       ""},
      {{{"https_proxy", "http://s:1"}, {"HTTPS_PROXY", "http://S:2"}},
       "HTTPS://api.example.com/",
       "http://s:1",
       ""},
      {{{"HTTP_PROXY", "http://up:3128"}}, "https://api.example.com/", "", ""},
      {{{"all_proxy", "http://all:1"}, {"ALL_PROXY", "http://ALL:1"}}, "https://api.example.com/", "", ""},
      {{{"HTTPS_PROXY", "http://p:1"}, {"NO_PROXY", ".internal,10.0.0.0/8"}},
       "https://api.example.com/",
       "http://p:1",
       ".internal,10.0.0.0/8"},
      {{{"HTTPS_PROXY", "http://p:1"}, {"no_proxy", "a"}, {"NO_PROXY", "b"}},
       "https://api.example.com/",
       "http://p:1",
       "a"},
      {{{"NO_PROXY", "b"}}, "https://api.example.com/", "", ""},
  };
  for (const auto& c : cases) {
    // Looks names up in the case's map and returns nullptr for an unset one, as getenv does.
    auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    auto got = ProxyFor(c.url, env);
    EXPECT_EQ(got.proxy, c.proxy) << c.url;
    EXPECT_EQ(got.noProxy, c.noProxy) << c.url;
  }
}

// The first list covers 127.x addresses, localhost in any case with a trailing dot, both spellings
// of ::1, and user info before the host; the second holds look-alikes that must still go through
// the proxy.
TEST(Proxy, LoopbackHostsAreNeverProxied) {
  auto env = [](const char*) -> const char* { return "http://proxy:3128"; };
  for (const char* url :
       {"http://127.0.0.1:8080/x", "https://localhost/", "http://LOCALHOST.:1", "http://127.9.8.7/",
        "http://[::1]:8080/x", "https://[0:0:0:0:0:0:0:1]/", "http://user:pw@127.0.0.1:9/a?b#c"}) {
    EXPECT_EQ(ProxyFor(url, env).proxy, "") << url;
  }
  for (const char* url : {"http://128.0.0.1/", "http://localhost.evil:80/", "http://127.0.0.1.example.com/",
                          "http://[::2]/", "https://api.example.com/", "http://127.0.0.1@example.com/"}) {
    EXPECT_EQ(ProxyFor(url, env).proxy, "http://proxy:3128") << url;
  }
}

// HostOf drops user info, port, path, query, fragment and the brackets around an IPv6 address,
// keeping the host's case.
TEST(Proxy, HostOfAURL) {
  EXPECT_EQ(HostOf("https://u:p@Host.example:443/path?q#f"), "Host.example");
  EXPECT_EQ(HostOf("http://[::1]:80/"), "::1");
  EXPECT_EQ(HostOf("http://h"), "h");
  EXPECT_EQ(HostOf("http://h?x=1"), "h");
  EXPECT_TRUE(IsLoopbackHost("127.255.255.255"));
  EXPECT_FALSE(IsLoopbackHost(""));
}

}  // namespace
