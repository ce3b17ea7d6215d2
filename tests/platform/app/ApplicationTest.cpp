/*
 * Checks which addresses OpenURL passes on and what it reports back. A recording opener takes the
 * place of the real one, so nothing is launched, and a silent sink swallows the log. Both are
 * global, so the test puts the previous ones back at the end.
 */
#include "platform/app/Application.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Application;

TEST(Application, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    const auto previousOpener = Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const auto previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});

    struct Case { std::string url; bool opens; };
    // A web scheme in any letter case needs two slashes and a host after it. Spaces, control
    // characters and DEL are refused, while bytes above 0x7f pass. The last entry gives its
    // length, 19 + 1 + 5 = 25, because a plain literal would end at the null byte.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"hTtP://x", true},
        {"https://example.com/caf\xc3\xa9", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://x y", false},
        {"", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"http:example.com", false},
        {"ftp://example.com", false},
        {"httpx://example.com", false},
        {"mailto:someone@example.com", false},
        {" https://example.com", false},
        {"https://example.com\n", false},
        {"https://example.com\t", false},
        {"https://exa\x7fmple.com", false},
        {std::string("https://example.com\0.evil", 25), false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << testing::PrintToString(c.url);
        // An accepted address must reach the opener once and unchanged, and a refused one not at
        // all.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << testing::PrintToString(c.url);
    }

    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com")) << "a failed open is not reported as success";

    Application::SetUrlOpener(previousOpener);
    engine::Log::SetSink(previousSink);
}

}  // namespace
